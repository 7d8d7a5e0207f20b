#pragma once

#include <QObject>

namespace ruzedor::link {

// Tells when HID devices come or go, so that what shows the keyboard can look again at once
// instead of at its next poll. This base never fires: it stands for a system (or a virtual
// keyboard) that offers no such events, and it is the seam a test fires by hand.
class DeviceHotplug : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // A HID device was plugged in or pulled; which one is not said, callers enumerate again.
    void devicesChanged();
};

} // namespace ruzedor::link
