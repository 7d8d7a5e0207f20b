#pragma once

#include "model/records/field_json.h"
#include "model/records/keymap.h"
#include "model/records/macro_config.h"
#include "model/records/macro_info.h"

namespace ruzedor::model {

// {"bindingsCount": 0, "defaultTapMs": 30, "defaultWaitMs": 15}; missing members take these defaults.
Json toJson(const MacroConfig& config);
MacroConfig macroConfigFromJson(const Json& json);

// {"config": {...}, "bindings": [...]}; both members are required.
Json toJson(const MacroInfo& info);
MacroInfo macroInfoFromJson(const Json& json);

// {"layerMap": {"0": [...], ...}, "macroMap": {"0": {...}, ...}}; map keys are decimal texts and a
// missing map reads as empty. Counts and ranges are not checked here.
Json toJson(const Keymap& keymap);
Keymap keymapFromJson(const Json& json);

} // namespace ruzedor::model
