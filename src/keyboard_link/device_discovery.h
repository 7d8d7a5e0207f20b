#pragma once

#include "keyboard_link/hid_device.h"

#include <optional>
#include <QString>
#include <vector>

namespace ruzedor::link {

// Which open is asking: reads accept any supported model, writes and resets only the keyboard's
// own product id.
enum class OpenPurpose { read, write };

// The connected keyboards that a read would accept, in the library's order: their vendor-defined
// raw HID interfaces of a supported product of the keyboard vendor.
std::vector<HidDevice> supportedKeyboards(const std::vector<HidDevice>& devices);

// The keyboard among the enumerated interfaces: its vendor-defined raw HID interface of the
// keyboard vendor, of a product the purpose accepts. With `wanted` (a device path or a serial
// number, matched exactly) the one keyboard it names; without it exactly one must be there,
// whatever the purpose: a write must never land on whichever of two keyboards the library happens
// to list first. Throws model::KeyboardException deviceNotFound (naming `wanted` when given) or
// multipleDevices.
HidDevice selectKeyboard(const std::vector<HidDevice>& devices, OpenPurpose purpose,
                         const std::optional<QString>& wanted = std::nullopt);

// Whether `wanted`, a device path or a serial number, names `device`.
bool namesDevice(const QString& wanted, const HidDevice& device);

} // namespace ruzedor::link
