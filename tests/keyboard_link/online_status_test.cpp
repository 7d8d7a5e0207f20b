/*
 * Checks the exact text of an offline status, which carries placeholder values next to the
 * exception that caused it.
 */
#include "keyboard_link/online_status.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace ruzedor::link {
namespace {

TEST(OnlineStatusText, OfflineStatusPrintsPlaceholdersAndTheError) {
    const OnlineStatus status = OnlineStatus::offline(
        model::KeyboardException(model::KeyboardErrorType::deviceBusy, QStringLiteral("x")));
    // 4294967295 and 255 are the largest 32-bit and 8-bit values. The detail "x" follows the busy
    // message with no space between.
    EXPECT_EQ(status.toString(),
              QStringLiteral(
                  "OnlineStatus(isOnline: false, firmwareInfo: FirmwareInfo(productCode: -1, appVersionLeft: "
                  "4294967295, appVersionRight: 4294967295), keyboardStatusInfo: "
                  "KeyboardStatusInfo(upTimeMillseconds: 0, batteryLevelLeft: 255, batteryLevelRight: 255), "
                  "error: The keyboard is busy.x)"));
}

} // namespace
} // namespace ruzedor::link
