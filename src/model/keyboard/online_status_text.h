#pragma once

#include <cstdint>
#include <optional>
#include <QString>

namespace ruzedor::model {

// "1.2.3" from bits 16-23, 8-15 and 0-7 of a unit's firmware version; "xx.xx.xx" when missing.
QString formatFirmwareVersion(std::uint32_t version);

// The decimal battery level, or "--" when there is no reading (255).
QString formatBatteryLevel(int level);

// The gauge a battery level shows: noReading for 255, then empty, 1 to 6 bars, full.
enum class BatteryGauge { noReading, empty, bars1, bars2, bars3, bars4, bars5, bars6, full };
BatteryGauge batteryGauge(int level);

// What is wrong with the right unit, when something is.
enum class RightUnitProblem { notConnected, versionsDiffer };
std::optional<RightUnitProblem> rightUnitProblem(std::uint32_t leftVersion, std::uint32_t rightVersion,
                                                 int rightBatteryLevel);

// The warning about the right unit in the current language, or none.
std::optional<QString> rightUnitWarning(std::uint32_t leftVersion, std::uint32_t rightVersion,
                                        int rightBatteryLevel);

} // namespace ruzedor::model
