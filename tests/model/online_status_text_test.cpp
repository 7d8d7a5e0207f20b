/*
 * Checks how raw status numbers become what a user reads: version and battery texts, a gauge step,
 * and a warning about the right unit. The tests hand literal inputs to free functions and compare
 * whole results, so they need no device and share no state. A reading that is absent arrives as an
 * ordinary number, 4294967295 for a version and 255 for a battery level, and the tests pin how it
 * is shown.
 */
#include "model/keyboard/online_status_text.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

constexpr std::uint32_t missing = 4294967295U;

TEST(OnlineStatusText, FirmwareVersionsAndBatteryLevels) {
    EXPECT_EQ(formatFirmwareVersion(0x00010203), QStringLiteral("1.2.3"));
    // The top byte is not part of the version.
    EXPECT_EQ(formatFirmwareVersion(0xFF0A0B0C), QStringLiteral("10.11.12"));
    // The whole value marks a missing version, not its top byte: 0xFF0A0B0C above also starts with
    // FF and is still printed.
    EXPECT_EQ(formatFirmwareVersion(missing), QStringLiteral("xx.xx.xx"));
    EXPECT_EQ(formatBatteryLevel(7), QStringLiteral("7"));
    EXPECT_EQ(formatBatteryLevel(100), QStringLiteral("100"));
    EXPECT_EQ(formatBatteryLevel(255), QStringLiteral("--"));
}

TEST(OnlineStatusText, BatteryGaugeSteps) {
    // Levels on both sides of a threshold catch an off-by-one: 34 is still bars2, 35 is bars3. The
    // steps are uneven, and 100 alone is full.
    const std::pair<int, BatteryGauge> cases[] = {
        {0, BatteryGauge::empty},       {9, BatteryGauge::empty},  {10, BatteryGauge::bars1},
        {19, BatteryGauge::bars1},      {20, BatteryGauge::bars2}, {34, BatteryGauge::bars2},
        {35, BatteryGauge::bars3},      {49, BatteryGauge::bars3}, {50, BatteryGauge::bars4},
        {59, BatteryGauge::bars4},      {60, BatteryGauge::bars5}, {79, BatteryGauge::bars5},
        {80, BatteryGauge::bars6},      {99, BatteryGauge::bars6}, {100, BatteryGauge::full},
        {255, BatteryGauge::noReading},
    };
    for (const auto& [level, gauge] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(batteryGauge(level), gauge);
    }
}

TEST(OnlineStatusText, RightUnitWarnings) {
    const QString notConnected = QStringLiteral("The right unit is not connected.");
    const QString differ =
        QStringLiteral("The firmware versions between the units are different.\nPlease update the firmware.");
    struct Case {
        const char* name;
        std::uint32_t left;
        std::uint32_t right;
        int rightBattery;
        std::optional<QString> expected;
    };
    // The rows fix the order of the checks. A missing right version also differs from the left
    // one, so it must be tested before the comparison, and the comparison before the battery.
    const Case cases[] = {
        {"right version missing", 0x010203, missing, 80, notConnected},
        {"same version, no battery reading", 0x010203, 0x010203, 255, notConnected},
        {"same version with battery", 0x010203, 0x010203, 80, std::nullopt},
        {"different versions", 0x010203, 0x010204, 80, differ},
        {"different versions win over a missing battery", 0x010203, 0x010204, 255, differ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rightUnitWarning(c.left, c.right, c.rightBattery), c.expected);
    }
}

} // namespace
} // namespace ruzedor::model
