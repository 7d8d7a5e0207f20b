#pragma once

#include <cstdint>
#include <QString>

namespace ruzedor::model {

// The allowed range of one device setting, in milliseconds, bounds included.
struct SettingsValue {
    std::int64_t defaultValue = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;

    friend bool operator==(const SettingsValue&, const SettingsValue&) = default;

    bool contains(std::int64_t value) const { return value >= min && value <= max; }
    std::int64_t clamp(std::int64_t value) const;

    // "SettingsValue(defaultValue: 10000, min: 5000, max: 60000)"
    QString toString() const;
};

// Idle time: 5 s to 60 s, 10 s by default.
const SettingsValue& idleTimeSettings();
// Sleep time: 5 min to 120 min, 10 min by default.
const SettingsValue& sleepTimeSettings();

} // namespace ruzedor::model
