#pragma once

#include <cstdint>
#include <QString>
#include <vector>

extern "C" {
struct hid_device_info;
}

namespace ruzedor::link {

// One HID interface as the library enumerated it.
struct HidDevice {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    QString serialNumber;
    QString productName;
    QString path;
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;

    friend bool operator==(const HidDevice&, const HidDevice&) = default;

    // "HidDevice(vendorId: 4617, productId: 23108, serialNumber: ..., productName: ..., path: ...,
    // usagePage: 65408, usage: 129)"
    QString toString() const;
};

// The records of an enumeration list, head first, following `next` until NULL.
std::vector<HidDevice> hidDevicesFromList(const hid_device_info* head);

// A library wide string (one 32-bit code unit per character) as text; empty for NULL.
QString textFromWide(const wchar_t* text);

} // namespace ruzedor::link
