/*
 * Limits a device setting to its range and supplies the fixed ranges for idle and sleep time, each
 * built on the first call and then shared by reference.
 */
#include "model/records/settings_value.h"

#include <algorithm>

namespace ruzedor::model {

namespace {
constexpr std::int64_t minuteMs = 60000;
} // namespace

// Needs min <= max, as std::clamp is undefined otherwise. With the idle range, 3000 becomes 5000
// and 90000 becomes 60000.
std::int64_t SettingsValue::clamp(std::int64_t value) const {
    return std::clamp(value, min, max);
}

QString SettingsValue::toString() const {
    return QStringLiteral("SettingsValue(defaultValue: %1, min: %2, max: %3)")
        .arg(defaultValue)
        .arg(min)
        .arg(max);
}

const SettingsValue& idleTimeSettings() {
    static const SettingsValue value{10000, 5000, 60000};
    return value;
}

const SettingsValue& sleepTimeSettings() {
    static const SettingsValue value{10 * minuteMs, 5 * minuteMs, 120 * minuteMs};
    return value;
}

} // namespace ruzedor::model
