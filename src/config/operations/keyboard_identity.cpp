/*
 * Tells whether two configurations belong to one keyboard, and which keyboard a write would
 * wrongly reach.
 */
#include "config/operations/keyboard_identity.h"

#include "keyboard_link/hid_device.h"

namespace ruzedor::config {

KeyboardIdentity KeyboardIdentity::of(const link::HidDevice& device) {
    return KeyboardIdentity{device.serialNumber, device.path};
}

QString KeyboardIdentity::name() const {
    return serialNumber.isEmpty() ? path : serialNumber;
}

bool KeyboardIdentity::isSameKeyboard(const KeyboardIdentity& other) const {
    // Two serial numbers settle it whatever the paths say, so a keyboard plugged in elsewhere
    // still matches.
    if (!serialNumber.isEmpty() && !other.serialNumber.isEmpty())
        return serialNumber == other.serialNumber;
    // One with a serial number and one without are two keyboards; a backup knows no path.
    if (serialNumber.isEmpty() != other.serialNumber.isEmpty())
        return false;
    // Two identities without serial number and path do not match each other: unknown is not the
    // same.
    return !path.isEmpty() && path == other.path;
}

std::optional<KeyboardIdentity> otherKeyboard(const std::optional<KeyboardIdentity>& origin,
                                              const std::optional<KeyboardIdentity>& target) {
    if (!origin || !target || origin->isSameKeyboard(*target))
        return std::nullopt;
    return target;
}

} // namespace ruzedor::config
