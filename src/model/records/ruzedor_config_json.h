#pragma once

#include "model/records/field_json.h"
#include "model/records/ruzedor_config.h"

namespace ruzedor::model {

// {"firmware": {...}, "keymap": {...}, "deviceConfig": {...}} in this order.
Json toJson(const RuzedorConfig& config);
// Each of the three members may be missing or null and then takes its default.
RuzedorConfig ruzedorConfigFromJson(const Json& json);

} // namespace ruzedor::model
