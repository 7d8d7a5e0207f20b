#pragma once

#include "model/device_config.h"

#include <QString>

namespace ruzedor::config {

// The loaded device settings and the edited ones side by side.
struct DeviceConfigEditState {
    model::DeviceConfig base;
    model::DeviceConfig edit;

    friend bool operator==(const DeviceConfigEditState&, const DeviceConfigEditState&) = default;

    bool isDirty() const { return edit != base; }

    // "DeviceConfigEditState(base: DeviceConfig(...), edit: DeviceConfig(...))"
    QString toString() const;
};

} // namespace ruzedor::config
