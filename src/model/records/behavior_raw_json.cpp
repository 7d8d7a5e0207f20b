/*
 * Writes a raw behavior as a JSON object and reads it back under the same four member names, so a
 * name changed in one function must change in the other too.
 */
#include "model/records/behavior_raw_json.h"

namespace ruzedor::model {

Json toJson(const BehaviorRaw& raw) {
    Json json = Json::object();
    json["id"] = raw.id;
    json["reserved"] = raw.reserved;
    json["parameter1"] = raw.parameter1;
    json["parameter2"] = raw.parameter2;
    return json;
}

BehaviorRaw behaviorRawFromJson(const Json& json) {
    requireObject(json, "BehaviorRaw");
    return BehaviorRaw{
        .id = readInteger<std::uint8_t>(json, "id", 0),
        .reserved = readInteger<std::uint8_t>(json, "reserved", 0),
        .parameter1 = readInteger<std::uint32_t>(json, "parameter1", 0),
        .parameter2 = readInteger<std::uint32_t>(json, "parameter2", 0),
    };
}

} // namespace ruzedor::model
