/*
 * Turns the virtual bus's interface records into the linked list that hidapi callers expect, and
 * releases such a list. Every node and string is a separate heap copy, so the list stays valid
 * after the source vector is gone.
 */
#include "virtual_keyboard/hid_device_list.h"

#include <algorithm>
#include <cstring>
#include <hidapi.h>

namespace ruzedor::vk {

namespace {

char* copyText(const std::string& text) {
    // The extra element holds the terminating zero that C callers rely on.
    auto* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

wchar_t* copyText(const std::wstring& text) {
    auto* copy = new wchar_t[text.size() + 1];
    std::copy(text.c_str(), text.c_str() + text.size() + 1, copy);
    return copy;
}

hid_device_info* infoOf(const VirtualInterface& device) {
    // The empty braces zero all fields, so `next` is null and the last node ends the list.
    auto* info = new hid_device_info{};
    info->path = copyText(device.path);
    info->vendor_id = device.vendorId;
    info->product_id = device.productId;
    info->serial_number = copyText(device.serialNumber);
    info->release_number = 0x0100;
    info->manufacturer_string = copyText(device.manufacturer);
    info->product_string = copyText(device.product);
    info->usage_page = device.usagePage;
    info->usage = device.usage;
    info->interface_number = device.interfaceNumber;
    info->bus_type = HID_API_BUS_USB;
    return info;
}

} // namespace

hid_device_info* buildDeviceList(const std::vector<VirtualInterface>& interfaces) {
    hid_device_info* head = nullptr;
    // Points at the link to fill next: first `head`, then the `next` of the newest node. This
    // keeps the input order.
    hid_device_info** tail = &head;
    for (const VirtualInterface& device : interfaces) {
        *tail = infoOf(device);
        tail = &(*tail)->next;
    }
    return head;
}

void freeDeviceList(hid_device_info* head) {
    while (head != nullptr) {
        // Must be read before the node is deleted.
        hid_device_info* next = head->next;
        delete[] head->path;
        delete[] head->serial_number;
        delete[] head->manufacturer_string;
        delete[] head->product_string;
        delete head;
        head = next;
    }
}

} // namespace ruzedor::vk
