#pragma once

#include <cstdint>
#include <QString>

namespace ruzedor::model {

// Power settings of the keyboard, times in milliseconds. 64-bit so that every 32-bit wire value
// and every out-of-range file value is held as it is until verification looks at it.
struct DeviceConfig {
    std::int64_t idleTime = 10000;
    std::int64_t sleepTime = 600000;
    bool sleepEnabled = true;

    friend bool operator==(const DeviceConfig&, const DeviceConfig&) = default;

    DeviceConfig withIdleTime(std::int64_t value) const;
    DeviceConfig withSleepTime(std::int64_t value) const;
    DeviceConfig withSleepEnabled(bool value) const;

    // "DeviceConfig(idleTime: 10000, sleepTime: 600000, sleepEnabled: true)"
    QString toString() const;
};

} // namespace ruzedor::model
