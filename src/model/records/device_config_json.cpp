/*
 * Converts power settings and firmware data to JSON objects and back. Reading relies on the
 * field_json helpers, which throw JsonFormatError for a wrong type or a number the field cannot
 * hold; times outside the keyboard's ranges are accepted here.
 */
#include "model/records/device_config_json.h"

namespace ruzedor::model {

Json toJson(const DeviceConfig& config) {
    Json json = Json::object();
    json["idleTime"] = config.idleTime;
    json["sleepTime"] = config.sleepTime;
    json["sleepEnabled"] = config.sleepEnabled;
    return json;
}

DeviceConfig deviceConfigFromJson(const Json& json) {
    requireObject(json, "DeviceConfig");
    // A default-constructed record supplies the fallbacks, so the defaults are kept in the struct
    // alone.
    const DeviceConfig defaults;
    return DeviceConfig{
        .idleTime = readInteger<std::int64_t>(json, "idleTime", defaults.idleTime),
        .sleepTime = readInteger<std::int64_t>(json, "sleepTime", defaults.sleepTime),
        .sleepEnabled = readBool(json, "sleepEnabled", defaults.sleepEnabled),
    };
}

Json toJson(const FirmwareInfo& firmware) {
    Json json = Json::object();
    json["productCode"] = firmware.productCode;
    json["appVersionLeft"] = firmware.appVersionLeft;
    json["appVersionRight"] = firmware.appVersionRight;
    return json;
}

FirmwareInfo firmwareInfoFromJson(const Json& json) {
    requireObject(json, "FirmwareInfo");
    const FirmwareInfo defaults;
    // The type argument sets the accepted range: for std::uint32_t, 4294967295 is read, while
    // 4294967296 and -1 are format errors.
    return FirmwareInfo{
        .productCode = readInteger<int>(json, "productCode", defaults.productCode),
        .appVersionLeft = readInteger<std::uint32_t>(json, "appVersionLeft", defaults.appVersionLeft),
        .appVersionRight = readInteger<std::uint32_t>(json, "appVersionRight", defaults.appVersionRight),
    };
}

} // namespace ruzedor::model
