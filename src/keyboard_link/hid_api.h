#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The hidapi functions the transport uses, reached through one table so that the same
// production transport code runs against the real library or against the virtual keyboard.
// Types and semantics are hidapi's (<hidapi.h>); the table never owns the library.
extern "C" {
struct hid_device_info;
typedef struct hid_device_ hid_device;
}

namespace ruzedor::link {

struct HidApi {
    std::function<int()> init;
    std::function<hid_device_info*(unsigned short vendorId, unsigned short productId)> enumerate;
    std::function<void(hid_device_info* devices)> freeEnumeration;
    std::function<hid_device*(const char* path)> openPath;
    std::function<int(hid_device* device, int nonblock)> setNonblocking;
    std::function<int(hid_device* device, const unsigned char* data, std::size_t length)> write;
    // Blocks for at most `milliseconds`; 0 when nothing arrived, -1 on failure.
    std::function<int(hid_device* device, unsigned char* data, std::size_t length, int milliseconds)>
        readTimeout;
    std::function<const wchar_t*(hid_device* device)> error;
    std::function<void(hid_device* device)> close;

    // Not a hidapi function: the name under which the device at `path` is locked against other
    // processes while a connection holds it; empty, or no function, for a device that no other
    // process can reach. The system library's devices go by their path; a virtual keyboard by its
    // state file, the one thing another process can share with it.
    std::function<std::string(const char* path)> deviceLockKey;
};

// The table bound to the linked hidapi library (hidraw backend).
const HidApi& systemHidApi();

} // namespace ruzedor::link
