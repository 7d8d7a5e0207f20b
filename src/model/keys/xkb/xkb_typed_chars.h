#pragma once

#include "model/keys/typed_char_table.h"
#include "model/keys/xkb/xkb_key_symbols.h"

namespace ruzedor::model {

// Every character the layout types with one key press, mapped to that key with the fewest
// modifiers: Shift is Left Shift, AltGr is Right Alt. The ISO key beside Left Shift comes after the
// other keys' plain and shifted characters but before their AltGr ones. Dead keys type nothing by
// themselves and are left out; the line feed is Enter.
TypedCharTable xkbTypedCharTable(const XkbKeySymbols& symbols);

} // namespace ruzedor::model
