#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

extern "C" {
struct hid_device_info;
}

namespace ruzedor::vk {

class VirtualKeyboard;

// One HID interface on the virtual bus, as enumeration reports it.
struct VirtualInterface {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::wstring serialNumber;
    std::wstring manufacturer;
    std::wstring product;
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;
    int interfaceNumber = 0;
    // The keyboard answering on this interface; none for interfaces that cannot be opened.
    std::shared_ptr<VirtualKeyboard> keyboard;
};

// A hidapi-shaped linked list of the interfaces (nullptr for none), to be released with
// freeDeviceList and nothing else.
hid_device_info* buildDeviceList(const std::vector<VirtualInterface>& interfaces);
void freeDeviceList(hid_device_info* head);

} // namespace ruzedor::vk
