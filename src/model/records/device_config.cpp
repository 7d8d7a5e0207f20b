/*
 * Makes changed copies of the power settings and formats them as text. The original object stays
 * as it was, and times are stored without a range check, which is left to verifyDeviceConfig or
 * repairDeviceConfig.
 */
#include "model/records/device_config.h"

namespace ruzedor::model {

DeviceConfig DeviceConfig::withIdleTime(std::int64_t value) const {
    DeviceConfig copy = *this;
    copy.idleTime = value;
    return copy;
}

DeviceConfig DeviceConfig::withSleepTime(std::int64_t value) const {
    DeviceConfig copy = *this;
    copy.sleepTime = value;
    return copy;
}

DeviceConfig DeviceConfig::withSleepEnabled(bool value) const {
    DeviceConfig copy = *this;
    copy.sleepEnabled = value;
    return copy;
}

QString DeviceConfig::toString() const {
    return QStringLiteral("DeviceConfig(idleTime: %1, sleepTime: %2, sleepEnabled: %3)")
        .arg(idleTime)
        .arg(sleepTime)
        .arg(sleepEnabled ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace ruzedor::model
