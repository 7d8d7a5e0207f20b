#pragma once

#include <optional>
#include <QString>

namespace ruzedor::link {
struct HidDevice;
}

namespace ruzedor::config {

// Which keyboard a configuration came from or goes to: its serial number, else its device path
// (a keyboard without a serial number is known only while it stays where it is plugged in).
struct KeyboardIdentity {
    QString serialNumber;
    QString path;

    static KeyboardIdentity of(const link::HidDevice& device);

    // The serial number, else the path: how the user tells keyboards apart.
    QString name() const;
    // Both name one keyboard: by serial number when both have one, else by path.
    bool isSameKeyboard(const KeyboardIdentity& other) const;

    friend bool operator==(const KeyboardIdentity&, const KeyboardIdentity&) = default;
};

// The keyboard a write to `target` would reach when `origin` holds another one; nothing when both
// are the same keyboard or either is not known.
std::optional<KeyboardIdentity> otherKeyboard(const std::optional<KeyboardIdentity>& origin,
                                              const std::optional<KeyboardIdentity>& target);

} // namespace ruzedor::config
