#pragma once

#include "keyboard_link/device_lock_file.h"
#include "keyboard_link/hid_device.h"
#include "keyboard_link/keyboard_lock.h"

#include <optional>

namespace ruzedor::link {

class HidKeyboardService;

// One keyboard kept for an operation made of several connections (a backup, the write, its
// read-back): the keyboard lock and the device's lock file are taken once and held until the hold
// ends, so no other thread or process can come between those connections. Connections that the
// holding thread opens meanwhile go to the held keyboard and take no lock of their own.
class KeyboardHold {
public:
    KeyboardHold(KeyboardHold&& other) noexcept;
    KeyboardHold& operator=(KeyboardHold&&) = delete;
    KeyboardHold(const KeyboardHold&) = delete;
    KeyboardHold& operator=(const KeyboardHold&) = delete;
    // Lets the keyboard go.
    ~KeyboardHold();

    const HidDevice& device() const { return device_; }

private:
    friend class HidKeyboardService;
    KeyboardHold(HidKeyboardService* service, HidDevice device, KeyboardLock::Lease lease,
                 std::optional<DeviceLockFile> deviceLock);

    HidKeyboardService* service_;
    HidDevice device_;
    std::optional<KeyboardLock::Lease> lease_;
    std::optional<DeviceLockFile> deviceLock_;
};

} // namespace ruzedor::link
