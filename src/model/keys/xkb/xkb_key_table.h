#pragma once

#include "model/keys/app_keyboard_types.h"
#include "model/keys/hid_key_table.h"
#include "model/keys/xkb/xkb_key_symbols.h"

#include <cstdint>
#include <vector>

namespace ruzedor::model {

// The usages whose characters depend on the host layout: letters, digits, punctuation, the two
// JIS character keys and the ISO key beside Left Shift, in that order. Every other key (Enter, F-keys,
// arrows, keypad, modifiers, media) keeps its built-in legend on every layout.
const std::vector<std::uint32_t>& layoutDependentUsages();

// The US table of this platform with each layout-dependent key's legends as `symbols` type them:
// the base character (a letter in capitals), the shifted one where it differs, the AltGr one where
// the layout has it; a dead key shows its accent.
HidKeyTable xkbKeyTable(const XkbKeySymbols& symbols, AppKeyboardPlatform platform);

} // namespace ruzedor::model
