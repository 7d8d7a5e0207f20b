#pragma once

#include "keyboard_link/hid_device.h"

#include <vector>

namespace ruzedor::link {

// Which open is asking: reads accept any supported model, writes and resets only the keyboard's
// own product id.
enum class OpenPurpose { read, write };

// The keyboard among the enumerated interfaces: its vendor-defined raw HID interface of the
// keyboard vendor, of a product the purpose accepts. Exactly one must be there, whatever the
// purpose: a write must never land on whichever of two keyboards the library happens to list
// first. Throws model::KeyboardException deviceNotFound or multipleDevices.
HidDevice selectKeyboard(const std::vector<HidDevice>& devices, OpenPurpose purpose);

} // namespace ruzedor::link
