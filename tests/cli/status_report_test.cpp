/*
 * Checks the lines of the status report against made-up online statuses, so no keyboard is needed.
 * The first test compares whole reports in English, and the second takes its expected texts from
 * the Japanese translations.
 */
#include "base/app_locale.h"
#include "cli/status_report.h"

#include <gtest/gtest.h>

namespace ruzedor::cli {
namespace {

// All 32 bits set, in place of a version: the report then shows xx.xx.xx.
constexpr std::uint32_t missing = 4294967295U;

// A version holds one part per byte, so 0x010300 reads as 1.3.0.
link::OnlineStatus online(std::uint32_t left, std::uint32_t right, int leftBattery, int rightBattery,
                          int productCode = 1) {
    return link::OnlineStatus::online(model::FirmwareInfo{productCode, left, right},
                                      link::KeyboardStatusInfo{1000, leftBattery, rightBattery});
}

TEST(StatusReport, VersionsBatteriesAndTheRightUnitWarning) {
    struct Case {
        const char* name;
        link::OnlineStatus status;
        QStringList lines;
    };
    const Case cases[] = {
        {"both units",
         online(0x010300, 0x010300, 90, 7),
         {QStringLiteral("ZORADAV_ID"), QStringLiteral("The firmware version of the left unit is 1.3.0 ."),
          QStringLiteral("The firmware version of the right unit is 1.3.0 ."), QStringLiteral("L  90%"),
          QStringLiteral("R   7%")}},
        {"right unit away",
         online(0x010300, missing, 100, 255),
         {QStringLiteral("ZORADAV_ID"), QStringLiteral("The firmware version of the left unit is 1.3.0 ."),
          QStringLiteral("The firmware version of the right unit is xx.xx.xx ."), QStringLiteral("L 100%"),
          QStringLiteral("R  --%"), QStringLiteral("The right unit is not connected.")}},
        {"unknown model", online(0x010300, 0x010300, 90, 90, 7), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A charge is padded to three places, and 255 appears as two dashes. Product code 7 gives
        // an empty report.
        EXPECT_EQ(statusReport(c.status), c.lines);
    }
}

TEST(StatusReport, FollowsTheChosenLanguage) {
    i18n::setCurrentLocale(i18n::AppLocale::ja);
    const QStringList lines = statusReport(online(0x010300, 0x010400, 90, 80));
    // Set back before the assertions, since a failed ASSERT leaves the test and later tests share
    // the language.
    i18n::setCurrentLocale(i18n::AppLocale::en);
    // Five lines as usual, and a sixth because 1.3.0 and 1.4.0 differ.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.at(1),
              i18n::textIn(i18n::AppLocale::ja, "configLoadPage.unitVersion")
                  .arg(i18n::textIn(i18n::AppLocale::ja, "common.widget.left"), QStringLiteral("1.3.0")));
    EXPECT_EQ(lines.at(5), i18n::textIn(i18n::AppLocale::ja, "configLoadPage.warn.differVersion"));
}

} // namespace
} // namespace ruzedor::cli
