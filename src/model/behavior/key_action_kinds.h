#pragma once

#include "model/behavior/behavior_type.h"
#include "model/keyboard/keyboard_model.h"
#include "model/keys/hid_key.h"
#include "model/keys/hid_key_table.h"
#include "model/keys/host_layout.h"
#include "model/keys/key_stroke.h"

#include <optional>
#include <QString>
#include <vector>

namespace ruzedor::model {

// Where the edited behavior will be bound: a key of a layer or a step of a macro.
enum class KeyActionMode { layer, macro };

// The kinds the kind picker offers: supported by the keyboard, allowed in the place, never
// undefined; ordered by comparing their display names code unit by code unit.
std::vector<BehaviorType> offeredKinds(KeyActionMode mode, const KeyboardFeatures& features);

// Which parameter editors a kind has, top to bottom.
enum class ParameterLayout {
    none,
    key,         // key code picker and modifier selector
    modTap,      // both of them for the hold key, then for the tap key
    layerTap,    // layer number picker, key code picker, modifier selector
    layerNumber, // layer number picker
    macroNumber, // macro number picker
    bluetooth,   // command picker with its description; a profile picker for select and disconnect
    outputs,     // command picker with its description
    mouseButton, // button picker with its description
    time,        // slider of milliseconds
};

ParameterLayout parameterLayoutFor(BehaviorType kind);

// The entries whose description contains `text`, ignoring letter case; every entry for an empty
// text. Entries whose symbol is the text come first, then those whose symbol starts with it, then
// those with a description word starting with it, the rest last; table order within each.
std::vector<HidKey> keySuggestions(const HidKeyTable& table, const QString& text);

// A character chosen by name: when `text` is one character that `layout` types with modifiers and
// no key of `table` has it as its legend, the key and modifiers that type it ("@" on German is
// Right Alt + Q, "!" on US Left Shift + 1); nothing otherwise, as the keys suggested answer it.
std::optional<KeyStroke> characterSuggestion(const HidKeyTable& table, const HostLayout& layout,
                                             const QString& text);

} // namespace ruzedor::model
