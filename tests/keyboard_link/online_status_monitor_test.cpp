#include "base/log.h"
#include "keyboard_link/online_status_monitor.h"
#include "virtual_keyboard_fixture.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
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
    ::testing::Values(
        OfflineCase{"noKeyboard", [](vk::Faults& f) { f.noKeyboard = true; },
                    KeyboardErrorType::deviceNotFound},
        OfflineCase{"twoKeyboards", [](vk::Faults& f) { f.secondKeyboard = true; },
                    KeyboardErrorType::multipleDevices},
        OfflineCase{"protocolVersionNotUnderstood",
                    [](vk::Faults& f) {
                        f.wrongEcho = vk::WrongEcho{testing::command(0x01), vk::EchoField::commandId};
                    },
                    KeyboardErrorType::protocolVersionError},
        OfflineCase{"unplugged", [](vk::Faults& f) { f.disconnectAfterAnswers = 2; },
                    KeyboardErrorType::hidException},
        OfflineCase{"statusNotUnderstood",
                    [](vk::Faults& f) {
                        f.wrongEcho = vk::WrongEcho{vk::CommandSelector{0x02, 2}, vk::EchoField::index};
                    },
                    KeyboardErrorType::rejectedResponse}),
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

// Holds the first HID read until the test lets it go: a keyboard that does not answer while the
// test looks at what the caller of the monitor does meanwhile.
class HeldFirstRead {
public:
    explicit HeldFirstRead(HidApi& api) {
        auto read = api.readTimeout;
        api.readTimeout = [this, read](hid_device* device, unsigned char* data, std::size_t length,
                                       int milliseconds) {
            hold();
            return read(device, data, length, milliseconds);
        };
    }

    // True once a read is being held; the real-time guard only stops a hanging test.
    bool awaitHolding() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [this] { return holding_; });
    }
    bool isHolding() const {
        std::lock_guard lock(mutex_);
        return holding_;
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    void hold() {
        std::unique_lock lock(mutex_);
        if (released_ || heldOnce_) {
            return;
        }
        heldOnce_ = holding_ = true;
        changed_.notify_all();
        // Gives up after a while so that a monitor that waits for the held poll fails the test
        // instead of hanging it.
        changed_.wait_for(lock, 10s, [this] { return released_; });
        holding_ = false;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool heldOnce_ = false;
    bool holding_ = false;
    bool released_ = false;
};

// Leaving Home stops the monitor and coming back starts it again, on the UI thread: neither may
// wait for a poll that a silent keyboard holds up.
class SilentKeyboardMonitorTest : public testing::VirtualKeyboardTest {
protected:
    SilentKeyboardMonitorTest() {
        QObject::connect(monitor.get(), &OnlineStatusMonitor::statusChanged, monitor.get(),
                         [this](const OnlineStatus& status) { statuses.push_back(status); });
    }

    HidApi heldApi() {
        HidApi api = bus->hidApi();
        held = std::make_unique<HeldFirstRead>(api);
        return api;
    }

    std::unique_ptr<HeldFirstRead> held;
    std::unique_ptr<OnlineStatusMonitor> monitor =
        std::make_unique<OnlineStatusMonitor>(std::make_shared<HidKeyboardService>(heldApi(), clock));
    std::vector<OnlineStatus> statuses;
};

TEST_F(SilentKeyboardMonitorTest, StopAndStartReturnWhileThePollIsHeldAndItsResultIsDropped) {
    monitor->start();
    ASSERT_TRUE(held->awaitHolding());

    monitor->stop();
    monitor->start();

    EXPECT_TRUE(held->isHolding()) << "stop and start returned only after the held poll";
    EXPECT_TRUE(monitor->isRunning());
    held->release();
    // The new round's poll queues for the keyboard behind the held one, then reports; the held
    // poll's result belongs to the stopped round and never arrives.
    QElapsedTimer guard;
    guard.start();
    while (statuses.empty() && guard.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(statuses.size(), 1U);
    EXPECT_TRUE(statuses.front().isOnline);
    EXPECT_EQ(bus->received().size(), 12U) << "two whole polls";
    QCoreApplication::processEvents();
    EXPECT_EQ(statuses.size(), 1U);
}

TEST_F(SilentKeyboardMonitorTest, DestroyingTheMonitorLetsRunningPollsFinishFirst) {
    monitor->start();
    ASSERT_TRUE(held->awaitHolding());
    monitor->stop();
    monitor->start();
    held->release();

    monitor.reset();

    // Both polls ended before the monitor went: the keyboard is closed and free, nothing is left
    // to post to the destroyed monitor.
    expectKeyboardFree();
    EXPECT_GE(bus->received().size(), 6U);
    QCoreApplication::processEvents();
    EXPECT_TRUE(statuses.empty());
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
