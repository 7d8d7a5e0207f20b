/*
 * Turns raw firmware versions and battery levels into what a status display shows: text, a gauge
 * step and a warning about the right unit. The markers for a missing version or reading are tested
 * before a value is interpreted, and rightUnitWarning puts the result of rightUnitProblem into
 * words.
 */
#include "model/keyboard/online_status_text.h"

#include "model/keyboard/firmware_info.h"

namespace ruzedor::model {

namespace {
constexpr int noBatteryReading = 255;
}

QString formatFirmwareVersion(std::uint32_t version) {
    if (version == FirmwareInfo::noAppVersion)
        return QStringLiteral("xx.xx.xx");
    // Bits 24 to 31 are dropped: 0x00010A02 gives 1.10.2.
    return QStringLiteral("%1.%2.%3")
        .arg((version >> 16) & 0xff)
        .arg((version >> 8) & 0xff)
        .arg(version & 0xff);
}

QString formatBatteryLevel(int level) {
    return level == noBatteryReading ? QStringLiteral("--") : QString::number(level);
}

BatteryGauge batteryGauge(int level) {
    // Must come first, since 255 would otherwise pass the last step and show as full.
    if (level == noBatteryReading)
        return BatteryGauge::noReading;
    struct Step {
        int below;
        BatteryGauge gauge;
    };
    // Exclusive upper bounds in ascending order, where the first match wins: 9 is empty, 10 is
    // bars1, 99 is bars6, and 100 falls through to full.
    static constexpr Step steps[] = {
        {10, BatteryGauge::empty},  {20, BatteryGauge::bars1}, {35, BatteryGauge::bars2},
        {50, BatteryGauge::bars3},  {60, BatteryGauge::bars4}, {80, BatteryGauge::bars5},
        {100, BatteryGauge::bars6},
    };
    for (const Step& step : steps) {
        if (level < step.below)
            return step.gauge;
    }
    return BatteryGauge::full;
}

std::optional<RightUnitProblem> rightUnitProblem(std::uint32_t leftVersion, std::uint32_t rightVersion,
                                                 int rightBatteryLevel) {
    // A missing battery reading counts as not connected only when the versions match. This is
    // decided before the comparison below, because a missing version also differs from a valid
    // left one.
    const bool rightMissing = rightVersion == FirmwareInfo::noAppVersion ||
                              (rightVersion == leftVersion && rightBatteryLevel == noBatteryReading);
    if (rightMissing)
        return RightUnitProblem::notConnected;
    if (rightVersion != leftVersion)
        return RightUnitProblem::versionsDiffer;
    return std::nullopt;
}

std::optional<QString> rightUnitWarning(std::uint32_t leftVersion, std::uint32_t rightVersion,
                                        int rightBatteryLevel) {
    const auto problem = rightUnitProblem(leftVersion, rightVersion, rightBatteryLevel);
    if (!problem)
        return std::nullopt;
    if (*problem == RightUnitProblem::notConnected) {
        //% "The right unit is not connected."
        return qtTrId("configLoadPage.warn.noRightUnit");
    }
    //% "The firmware versions between the units are different.\nPlease update the firmware."
    return qtTrId("configLoadPage.warn.differVersion");
}

} // namespace ruzedor::model
