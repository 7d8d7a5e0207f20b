#pragma once

#include "model/behavior/behavior_raw.h"
#include "model/records/field_json.h"

namespace ruzedor::model {

// {"id": 6, "reserved": 0, "parameter1": 4, "parameter2": 0}
Json toJson(const BehaviorRaw& raw);
// Missing members read as 0; numbers are truncated; values that do not fit the field's width
// (negative, above 255 for the bytes, above 4294967295 for the parameters) are format errors.
BehaviorRaw behaviorRawFromJson(const Json& json);

} // namespace ruzedor::model
