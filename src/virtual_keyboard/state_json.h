#pragma once

#include "model/records/field_json.h"
#include "virtual_keyboard/keyboard_state.h"

namespace ruzedor::vk {

// The state file object: "firmware", "keymap" and "deviceConfig" as in a configuration file's
// config, then "protocolVersion", "spec", "status" and "faults".
model::Json toJson(const KeyboardState& state);

// Every member is optional and takes its factory value when missing, down to single fields of
// firmware, spec and status and single layers and macros of the keymap. Throws
// model::JsonFormatError for values of the wrong type or range and for a keymap that does not
// fit the keyboard.
KeyboardState keyboardStateFromJson(const model::Json& json);

} // namespace ruzedor::vk
