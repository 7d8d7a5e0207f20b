#pragma once

#include <cstdint>

namespace ruzedor::model {

// USB identity of the keyboard's left unit (the only unit with a USB connection).
// Documented in the README and in packaging/70-ruzedor.rules for the udev rule; the AppStream
// metainfo's modalias is read from the two lines below at configure time (packaging/MetainfoParts.cmake).
inline constexpr std::uint16_t keyboardVendorId = 0x1209;
inline constexpr std::uint16_t keyboardProductId = 0x5A44;

// The vendor-defined raw HID interface the tool talks to.
inline constexpr std::uint16_t rawHidUsagePage = 0xFF80;
inline constexpr std::uint16_t rawHidUsage = 0x81;

} // namespace ruzedor::model
