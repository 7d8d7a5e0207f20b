#pragma once

#include "model/records/keymap.h"

namespace ruzedor::vk {

// The keymap the keyboard ships with and returns to on a factory reset: a JIS-style QWERTY
// typing layer, a function layer (F-keys on the number row, media keys, Bluetooth profiles,
// output selection, navigation) and transparent keys on the other layers; two small macros.
// Matrix positions without a key hold the undefined binding on every layer.
model::Keymap factoryKeymap();

} // namespace ruzedor::vk
