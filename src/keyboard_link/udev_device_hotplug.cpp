/*
 * Turns udev's add and remove events for hidraw devices into the devicesChanged signal. start()
 * sets up the udev context and monitor and passes both to a new object only when each step has
 * succeeded. From then on a socket notifier calls readEvents() as data arrives, and the destructor
 * releases what start() acquired.
 */
#include "keyboard_link/udev_device_hotplug.h"

#include "base/log.h"

#include <libudev.h>
#include <QSocketNotifier>

namespace ruzedor::link {

std::unique_ptr<UdevDeviceHotplug> UdevDeviceHotplug::start(QObject* parent) {
    udev* context = udev_new();
    if (context == nullptr) {
        logging::warning(QStringLiteral("udev is not available; keyboards are looked for by polling only"));
        return nullptr;
    }
    // "udev", not "kernel": the event arrives once the rules have set the node's permissions.
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    // The filter goes in before receiving is enabled, so events of other subsystems are not queued
    // first.
    if (monitor == nullptr ||
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor) < 0) {
        logging::warning(QStringLiteral("udev monitor refused; keyboards are looked for by polling only"));
        // monitor may be null here; udev_monitor_unref() accepts that.
        udev_monitor_unref(monitor);
        udev_unref(context);
        return nullptr;
    }
    logging::debug(QStringLiteral("Watching hidraw devices through udev"));
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<UdevDeviceHotplug>(new UdevDeviceHotplug(context, monitor, parent));
}

UdevDeviceHotplug::UdevDeviceHotplug(udev* context, udev_monitor* monitor, QObject* parent)
    : DeviceHotplug(parent)
    , context_(context)
    , monitor_(monitor)
    , notifier_(new QSocketNotifier(udev_monitor_get_fd(monitor), QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &UdevDeviceHotplug::readEvents);
}

UdevDeviceHotplug::~UdevDeviceHotplug() {
    // The notifier watches the monitor's descriptor, so it must go before the monitor is released.
    // Left to the QObject parent, it would be deleted only after this body.
    delete notifier_;
    udev_monitor_unref(monitor_);
    udev_unref(context_);
}

void UdevDeviceHotplug::readEvents() {
    // The socket is non-blocking: take every queued event, announce the batch once.
    bool changed = false;
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
        const char* action = udev_device_get_action(device);
        const char* node = udev_device_get_devnode(device);
        logging::debug(QStringLiteral("udev: %1 %2")
                           .arg(QString::fromUtf8(action != nullptr ? action : "?"),
                                QString::fromUtf8(node != nullptr ? node : "?")));
        // Once true it stays true for the batch; other actions are drained without causing a
        // signal.
        changed =
            changed || (action != nullptr && (qstrcmp(action, "add") == 0 || qstrcmp(action, "remove") == 0));
        udev_device_unref(device);
    }
    if (changed) {
        Q_EMIT devicesChanged();
    }
}

} // namespace ruzedor::link
