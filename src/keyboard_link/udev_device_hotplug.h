#pragma once

#include "keyboard_link/device_hotplug.h"

#include <memory>

struct udev;
struct udev_monitor;
class QSocketNotifier;

namespace ruzedor::link {

// Hotplug events of hidraw device nodes from udev, read on the owner's thread as the monitor's
// socket becomes readable. The events come after udev's rules ran, so the node's permissions are
// already those the tool will open it with.
class UdevDeviceHotplug : public DeviceHotplug {
    Q_OBJECT

public:
    // Null when udev cannot be reached (no udev in a container, for one): the caller goes on
    // with the periodic poll alone.
    static std::unique_ptr<UdevDeviceHotplug> start(QObject* parent = nullptr);
    ~UdevDeviceHotplug() override;

private:
    UdevDeviceHotplug(udev* context, udev_monitor* monitor, QObject* parent);
    void readEvents();

    udev* context_;
    udev_monitor* monitor_;
    QSocketNotifier* notifier_;
};

} // namespace ruzedor::link
