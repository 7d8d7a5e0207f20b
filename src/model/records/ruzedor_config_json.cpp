/*
 * Converts a whole configuration record to and from JSON by handing each of its members to that
 * member's own converter. Reading starts from a default-constructed record and overwrites only the
 * members it finds.
 */
#include "model/records/ruzedor_config_json.h"

#include "model/records/device_config_json.h"
#include "model/records/keymap_json.h"

namespace ruzedor::model {

Json toJson(const RuzedorConfig& config) {
    Json json = Json::object();
    json["firmware"] = toJson(config.firmware);
    json["keymap"] = toJson(config.keymap);
    json["deviceConfig"] = toJson(config.deviceConfig);
    return json;
}

RuzedorConfig ruzedorConfigFromJson(const Json& json) {
    requireObject(json, "RuzedorConfig");
    RuzedorConfig config;
    // A null pointer from optionalMember skips the conversion, so config keeps its
    // default-constructed firmware. The two blocks below work the same way.
    if (const Json* firmware = optionalMember(json, "firmware")) {
        config.firmware = withJsonContext("firmware", [&] { return firmwareInfoFromJson(*firmware); });
    }
    if (const Json* keymap = optionalMember(json, "keymap")) {
        config.keymap = withJsonContext("keymap", [&] { return keymapFromJson(*keymap); });
    }
    if (const Json* deviceConfig = optionalMember(json, "deviceConfig")) {
        config.deviceConfig =
            withJsonContext("deviceConfig", [&] { return deviceConfigFromJson(*deviceConfig); });
    }
    return config;
}

} // namespace ruzedor::model
