#pragma once

#include "model/records/device_config.h"

#include <QString>

namespace ruzedor::config {

// The loaded device settings and the edited ones side by side.
struct DeviceConfigEditState {
    model::DeviceConfig base;
    model::DeviceConfig edit;

    friend bool operator==(const DeviceConfigEditState&, const DeviceConfigEditState&) = default;

    bool isDirty() const { return edit != base; }
    // How many of the three settings differ from the loaded ones.
    int changedSettingCount() const {
        return (edit.idleTime != base.idleTime) + (edit.sleepTime != base.sleepTime) +
               (edit.sleepEnabled != base.sleepEnabled);
    }

    // "DeviceConfigEditState(base: DeviceConfig(...), edit: DeviceConfig(...))"
    QString toString() const;
};

} // namespace ruzedor::config
