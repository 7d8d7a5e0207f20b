#pragma once

#include <cstddef>
#include <cstdint>

// The hidapi functions the transport uses, reached through one table so that the same
// production transport code runs against the real library or against the virtual keyboard.
// Types and semantics are hidapi's (hidapi.h); the table never owns the library.
extern "C" {
struct hid_device_info;
typedef struct hid_device_ hid_device;
}

namespace ruzedor::link {

struct HidApi {
    int (*init)();
    hid_device_info* (*enumerate)(unsigned short vendorId, unsigned short productId);
    void (*freeEnumeration)(hid_device_info* devices);
    hid_device* (*openPath)(const char* path);
    int (*setNonblocking)(hid_device* device, int nonblock);
    int (*write)(hid_device* device, const unsigned char* data, std::size_t length);
    int (*readTimeout)(hid_device* device, unsigned char* data, std::size_t length, int milliseconds);
    const wchar_t* (*error)(hid_device* device);
    void (*close)(hid_device* device);
};

// The table bound to the linked hidapi library (hidraw backend).
const HidApi& systemHidApi();

} // namespace ruzedor::link
