#pragma once

#include "virtual_keyboard/hid_device_list.h"
#include "virtual_keyboard/virtual_keyboard.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

extern "C" {
typedef struct hid_device_ hid_device;
}

namespace ruzedor::vk {

// Product id of the device of the keyboard's vendor that is not a supported keyboard.
inline constexpr std::uint16_t otherProductId = 0x5A45;

// What the virtual bus's hidapi table calls: the hidapi functions, carried out on the virtual
// devices. Handles are this class's own objects behind hidapi's opaque pointer type.
class VirtualHidHost {
public:
    explicit VirtualHidHost(std::shared_ptr<VirtualKeyboard> keyboard);

    hid_device_info* enumerate(unsigned short vendorId, unsigned short productId);
    hid_device* openPath(const char* path);
    int setNonblocking(hid_device* device, int nonblock);
    int write(hid_device* device, const unsigned char* data, std::size_t length);
    int readTimeout(hid_device* device, unsigned char* data, std::size_t length, int milliseconds);
    const wchar_t* error(hid_device* device);
    void close(hid_device* device);
    // The lock key of the keyboard behind `path`; empty for a device no other process can share.
    std::string deviceLockKey(const char* path) const;

    const std::shared_ptr<VirtualKeyboard>& keyboard() const { return keyboard_; }
    const std::shared_ptr<VirtualKeyboard>& secondKeyboard() const { return second_; }
    int openHandleCount() const;

private:
    struct Answer {
        Report data;
        Clock::TimePoint readyAt;
    };
    struct Handle {
        std::shared_ptr<VirtualKeyboard> keyboard;
        std::deque<Answer> answers;
        std::wstring lastError;
    };

    std::vector<VirtualInterface> interfaces() const;
    std::shared_ptr<Handle> findLocked(hid_device* device);
    int deliverLocked(Handle& handle, unsigned char* data, std::size_t length);
    Clock& clock() const { return keyboard_->clock(); }

    mutable std::mutex mutex_;
    std::shared_ptr<VirtualKeyboard> keyboard_;
    std::shared_ptr<VirtualKeyboard> second_;
    std::shared_ptr<VirtualKeyboard> otherProduct_;
    std::map<hid_device*, std::shared_ptr<Handle>> handles_;
    std::wstring lastError_;
};

} // namespace ruzedor::vk
