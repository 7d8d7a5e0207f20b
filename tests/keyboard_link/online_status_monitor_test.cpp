#include "app/logging/log.h"
#include "keyboard_link/online_status_monitor.h"
#include "virtual_keyboard_fixture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace ruzedor::link {
namespace {

using namespace std::chrono_literals;
using model::KeyboardErrorType;

class OnlineStatusMonitorTest : public testing::VirtualKeyboardTest {
protected:
    OnlineStatusMonitorTest() {
        QObject::connect(&monitor, &OnlineStatusMonitor::statusChanged, &monitor,
                         [this](const OnlineStatus& status) { statuses.push_back(status); });
    }

    // Delivers the monitor's queued statuses until `count` have arrived. The real-time guard only
    // stops a hanging test.
    bool waitForStatuses(std::size_t count) {
        QElapsedTimer guard;
        guard.start();
        while (statuses.size() < count && guard.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return statuses.size() >= count;
    }

    // Declared after the keyboard so that it stops before the keyboard goes away.
    OnlineStatusMonitor monitor{service};
    std::vector<OnlineStatus> statuses;
};

TEST_F(OnlineStatusMonitorTest, FirstPollRunsAtOnceAndReportsTheUnits) {
    EXPECT_FALSE(monitor.isOnline());
    monitor.start();
    ASSERT_TRUE(waitForStatuses(1));
    const OnlineStatus& status = statuses.front();
    EXPECT_TRUE(status.isOnline);
    EXPECT_EQ(status.firmwareInfo, vk::factoryFirmware());
    EXPECT_EQ(status.keyboardStatusInfo.batteryLevelLeft, 90);
    EXPECT_FALSE(status.error.has_value());
    EXPECT_TRUE(monitor.isOnline());
    expectKeyboardFree();
    EXPECT_EQ(bus->received().size(), 6U) << "the check's four commands, firmware and status";
}

TEST_F(OnlineStatusMonitorTest, NextPollWaitsTheTenSecondPeriodOnTheClock) {
    monitor.start();
    ASSERT_TRUE(waitForStatuses(1));
    ASSERT_TRUE(clock->awaitWaiters(1));
    const auto sent = bus->received().size();
    clock->advance(9999ms);
    // The poller cannot leave its wait before the period is over.
    ASSERT_TRUE(clock->awaitWaiters(1));
    EXPECT_EQ(bus->received().size(), sent);
    clock->advance(1ms);
    ASSERT_TRUE(waitForStatuses(2));
    EXPECT_TRUE(statuses[1].isOnline);
}

TEST_F(OnlineStatusMonitorTest, RefreshPollsAtOnce) {
    monitor.start();
    ASSERT_TRUE(waitForStatuses(1));
    monitor.refresh();
    ASSERT_TRUE(waitForStatuses(2));
    EXPECT_EQ(clock->elapsed(), 0ms);
}

// A failing poll gives an offline status with the reason and placeholder values; the keyboard
// comes back online at a later poll once the cause is gone.
struct OfflineCase {
    std::string name;
    std::function<void(vk::Faults&)> faults;
    KeyboardErrorType kind;
};

class OfflineStatusTest : public OnlineStatusMonitorTest,
                          public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineStatusTest, ReportsOfflineWithTheReasonAndRecovers) {
    changeFaults(GetParam().faults);
    monitor.start();
    ASSERT_TRUE(waitForStatuses(1));
    const OnlineStatus& offline = statuses.front();
    EXPECT_FALSE(offline.isOnline);
    ASSERT_TRUE(offline.error.has_value());
    EXPECT_EQ(offline.error->kind(), GetParam().kind);
    EXPECT_EQ(offline.firmwareInfo, model::FirmwareInfo{});
    EXPECT_EQ(offline.keyboardStatusInfo, KeyboardStatusInfo{});
    EXPECT_FALSE(monitor.isOnline());
    expectKeyboardFree();

    keyboard->setFaults(vk::Faults{});
    ASSERT_TRUE(clock->awaitWaiters(1));
    clock->advance(10s);
    ASSERT_TRUE(waitForStatuses(2));
    EXPECT_TRUE(statuses[1].isOnline);
    EXPECT_TRUE(monitor.isOnline());
}

INSTANTIATE_TEST_SUITE_P(
    Polls, OfflineStatusTest,
    ::testing::Values(OfflineCase{"noKeyboard", [](vk::Faults& f) { f.noKeyboard = true; },
                                  KeyboardErrorType::deviceNotFound},
                      OfflineCase{"twoKeyboards", [](vk::Faults& f) { f.secondKeyboard = true; },
                                  KeyboardErrorType::multipleDevices},
                      OfflineCase{
                          "protocolVersionNotUnderstood",
                          [](vk::Faults& f) {
                              f.wrongEcho = vk::WrongEcho{testing::command(0x01), vk::EchoField::commandId};
                          },
                          KeyboardErrorType::protocolVersionError},
                      OfflineCase{"unplugged", [](vk::Faults& f) { f.disconnectAfterAnswers = 2; },
                                  KeyboardErrorType::hidException}),
    [](const auto& info) { return info.param.name; });

TEST_F(OnlineStatusMonitorTest, PollDuringALongOperationReportsBusy) {
    std::optional<KeyboardConnection> operation(service->openConnection());
    monitor.start();
    ASSERT_TRUE(clock->awaitWaiters(1));
    clock->advance(3s);
    ASSERT_TRUE(waitForStatuses(1));
    ASSERT_TRUE(statuses.front().error.has_value());
    EXPECT_EQ(statuses.front().error->kind(), KeyboardErrorType::deviceBusy);
    operation.reset();
    monitor.refresh();
    ASSERT_TRUE(waitForStatuses(2));
    EXPECT_TRUE(statuses[1].isOnline);
}

TEST_F(OnlineStatusMonitorTest, AbsentRightUnitIsStillOnline) {
    changeFaults([](vk::Faults& f) { f.rightUnitAbsent = true; });
    monitor.start();
    ASSERT_TRUE(waitForStatuses(1));
    EXPECT_TRUE(statuses.front().isOnline);
    EXPECT_EQ(statuses.front().firmwareInfo.appVersionRight, model::FirmwareInfo::noAppVersion);
    EXPECT_EQ(statuses.front().keyboardStatusInfo.batteryLevelRight, KeyboardStatusInfo::noBatteryLevel);
}

TEST_F(OnlineStatusMonitorTest, StopEndsPollingAndStartResumesIt) {
    logging::ScopedLogCapture log;
    monitor.start();
    ASSERT_TRUE(waitForStatuses(1));
    monitor.stop();
    EXPECT_FALSE(monitor.isRunning());
    EXPECT_TRUE(log.contains(logging::Level::trace, QStringLiteral("onlineStatusStream disposed")));
    monitor.start();
    ASSERT_TRUE(waitForStatuses(2));
    EXPECT_TRUE(monitor.isRunning());
}

TEST(OnlineStatusText, OfflineStatusPrintsPlaceholdersAndTheError) {
    const OnlineStatus status =
        OnlineStatus::offline(model::KeyboardException(KeyboardErrorType::deviceBusy, QStringLiteral("x")));
    EXPECT_EQ(status.toString(),
              QStringLiteral(
                  "OnlineStatus(isOnline: false, firmwareInfo: FirmwareInfo(productCode: -1, appVersionLeft: "
                  "4294967295, appVersionRight: 4294967295), keyboardStatusInfo: "
                  "KeyboardStatusInfo(upTimeMillseconds: 0, batteryLevelLeft: 255, batteryLevelRight: 255), "
                  "error: The keyboard is busy.x)"));
}

} // namespace
} // namespace ruzedor::link
