/*
 * Keeps a keyboard's lock and lock file for as long as one object lives. A moved-from hold has a
 * null service and empty optionals, so destroying it does nothing.
 */
#include "keyboard_link/keyboard_hold.h"

#include "keyboard_link/hid_keyboard_service.h"

#include <utility>

namespace ruzedor::link {

KeyboardHold::KeyboardHold(HidKeyboardService* service, HidDevice device, KeyboardLock::Lease lease,
                           std::optional<DeviceLockFile> deviceLock)
    : service_(service)
    , device_(std::move(device))
    , lease_(std::move(lease))
    , deviceLock_(std::move(deviceLock)) {}

KeyboardHold::KeyboardHold(KeyboardHold&& other) noexcept
    : service_(std::exchange(other.service_, nullptr))
    , device_(std::move(other.device_))
    , lease_(std::exchange(other.lease_, std::nullopt))
    , deviceLock_(std::exchange(other.deviceLock_, std::nullopt)) {}

KeyboardHold::~KeyboardHold() {
    if (service_ != nullptr) {
        // The holding thread's connections take locks again before anyone else can get them.
        service_->endHold();
    }
    // The lock file goes first: once the lease is released, the next thread may be served and
    // should find the file free.
    deviceLock_.reset();
    lease_.reset();
}

} // namespace ruzedor::link
