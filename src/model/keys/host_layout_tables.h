#pragma once

#include "model/keys/hid_key_table.h"
#include "model/keys/host_layout.h"
#include "model/keys/typed_char_table.h"

namespace ruzedor::model {

// Whether the legends and typed characters of `layout` can be built: always for the built-in
// tables, for an xkb layout when the desktop's keymap database knows its name and variant.
bool hostLayoutIsAvailable(const HostLayout& layout);

// The key table whose legends follow `layout`. The built-in choices give their hand-written
// tables; an xkb layout is compiled once and kept (a layout xkb does not know falls back to US).
// References stay valid for the program's life. Safe to call from any thread.
const HidKeyTable& keyTableFor(const HostLayout& layout);

// The characters `layout` types and their keys; cached like keyTableFor.
const TypedCharTable& typedCharTableFor(const HostLayout& layout);

} // namespace ruzedor::model
