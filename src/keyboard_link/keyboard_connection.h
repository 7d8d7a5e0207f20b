#pragma once

#include "keyboard_link/device_lock_file.h"
#include "keyboard_link/hid_device.h"
#include "keyboard_link/keyboard_lock.h"

#include <optional>
#include <QString>

extern "C" {
typedef struct hid_device_ hid_device;
}

namespace ruzedor::link {

class HidKeyboardService;

// One open keyboard: the device handle, the keyboard lock and the device's lock file (when the
// device has one and no hold of the keyboard holds them already), held together from a successful
// open to the close. Closing happens on destruction at the
// latest, so every path that leaves an operation, failures included, gives the device and the lock back.
class KeyboardConnection {
public:
    KeyboardConnection(KeyboardConnection&& other) noexcept;
    KeyboardConnection& operator=(KeyboardConnection&&) = delete;
    KeyboardConnection(const KeyboardConnection&) = delete;
    KeyboardConnection& operator=(const KeyboardConnection&) = delete;
    ~KeyboardConnection();

    const HidDevice& device() const { return device_; }
    bool isOpen() const { return handle_ != nullptr; }

    // "KeyboardConnection(device: HidDevice(...), lock: 7)"
    QString toString() const;

private:
    friend class HidKeyboardService;
    KeyboardConnection(HidKeyboardService* service, HidDevice device, hid_device* handle,
                       std::optional<KeyboardLock::Lease> lease, std::optional<DeviceLockFile> deviceLock);

    HidKeyboardService* service_;
    HidDevice device_;
    hid_device* handle_;
    std::optional<KeyboardLock::Lease> lease_;
    std::optional<DeviceLockFile> deviceLock_;
};

} // namespace ruzedor::link
