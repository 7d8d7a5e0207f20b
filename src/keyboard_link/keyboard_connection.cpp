/*
 * Carries a device handle and its locks as one movable unit that is given back by a single close.
 * A move empties the source, and the destructor passes whatever is still held to the service.
 */
#include "keyboard_link/keyboard_connection.h"

#include "keyboard_link/hid_keyboard_service.h"

#include <utility>

namespace ruzedor::link {

KeyboardConnection::KeyboardConnection(HidKeyboardService* service, HidDevice device, hid_device* handle,
                                       std::optional<KeyboardLock::Lease> lease,
                                       std::optional<DeviceLockFile> deviceLock)
    : service_(service)
    , device_(std::move(device))
    , handle_(handle)
    , lease_(std::move(lease))
    , deviceLock_(std::move(deviceLock)) {}

// A plain move would leave the source's optionals engaged, and its destructor would then call
// closeConnection for locks it no longer owns.
KeyboardConnection::KeyboardConnection(KeyboardConnection&& other) noexcept
    : service_(other.service_)
    , device_(std::move(other.device_))
    , handle_(std::exchange(other.handle_, nullptr))
    , lease_(std::exchange(other.lease_, std::nullopt))
    , deviceLock_(std::exchange(other.deviceLock_, std::nullopt)) {}

KeyboardConnection::~KeyboardConnection() {
    // One of the three is enough, since a connection opened under a hold has a handle but no
    // locks.
    if (handle_ != nullptr || lease_.has_value() || deviceLock_.has_value()) {
        service_->closeConnection(*this);
    }
}

QString KeyboardConnection::toString() const {
    const QString lock = lease_.has_value() ? QString::number(lease_->id()) : QStringLiteral("null");
    return QStringLiteral("KeyboardConnection(device: %1, lock: %2)").arg(device_.toString(), lock);
}

} // namespace ruzedor::link
