// The online status poll as the home page sees it: at once on start, then every period from the end
// of the previous poll, through the keyboard's lock beside other operations, and never holding up
// the caller's thread when polling stops or starts again.
#include "base/log.h"
#include "config/operations/online_status_monitor.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "manual_clock.h"
#include "qstring_printer.h"
#include "virtual_keyboard/faults.h"
#include "virtual_keyboard/virtual_hid_bus.h"
#include "virtual_keyboard/virtual_keyboard.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <stdexcept>
#include <string>

namespace ruzedor::config {
namespace {

using namespace std::chrono_literals;
using link::HidApi;
using link::HidKeyboardService;
using link::KeyboardStatusInfo;
using link::OnlineStatus;
using model::KeyboardErrorType;

// Stands between the service and the virtual bus's reads. It holds the next read until the test
// lets it go (a keyboard that does not answer while the test looks at what the monitor's caller
// does meanwhile), or fails every read with something that is not a keyboard error.
class ReadGate {
public:
    // The gate must outlive `api`.
    void wrap(HidApi& api) {
        api.readTimeout = [this, read = api.readTimeout](hid_device* device, unsigned char* data,
                                                         std::size_t length, int milliseconds) {
            pass();
            return read(device, data, length, milliseconds);
        };
    }

    void holdNextRead() {
        std::lock_guard lock(mutex_);
        armed_ = true;
        released_ = false;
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
        armed_ = false;
        released_ = true;
        changed_.notify_all();
    }
    void failReads(std::optional<std::string> message) {
        std::lock_guard lock(mutex_);
        failure_ = std::move(message);
    }

private:
    void pass() {
        std::unique_lock lock(mutex_);
        if (failure_) {
            throw std::runtime_error(*failure_);
        }
        if (!std::exchange(armed_, false)) {
            return;
        }
        holding_ = true;
        changed_.notify_all();
        // Gives up after a while so that a monitor that waits for the held poll fails the test
        // instead of hanging it.
        changed_.wait_for(lock, 10s, [this] { return released_; });
        holding_ = false;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool armed_ = false;
    bool holding_ = false;
    bool released_ = false;
    std::optional<std::string> failure_;
};

class OnlineStatusMonitorTest : public ::testing::Test {
protected:
    // A period no test lives to see end: later polls come from refresh(), unless a test asks for
    // the short one.
    static constexpr std::chrono::milliseconds endlessPeriod = 1h;
    static constexpr std::chrono::milliseconds shortPeriod = 20ms;

    OnlineStatusMonitorTest() { usePeriod(endlessPeriod); }

    void usePeriod(std::chrono::milliseconds period) {
        monitor = std::make_unique<OnlineStatusMonitor>(service, period);
        QObject::connect(monitor.get(), &OnlineStatusMonitor::statusChanged, monitor.get(),
                         [this](const OnlineStatus& status) { statuses.push_back(status); });
        QObject::connect(monitor.get(), &OnlineStatusMonitor::pollingFailed, monitor.get(),
                         [this](const QString& error) { failures.push_back(error); });
    }

    HidApi gatedApi() {
        HidApi api = bus->hidApi();
        gate.wrap(api);
        return api;
    }

    void changeFaults(const std::function<void(vk::Faults&)>& change) {
        vk::Faults faults = keyboard->faults();
        change(faults);
        keyboard->setFaults(faults);
    }

    // Delivers what the monitor posts until `done` holds. The real-time guard only stops a hanging
    // test.
    static bool processEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds guard = 10s) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!done() && elapsed.elapsed() < guard.count()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return done();
    }
    static void processEventsFor(std::chrono::milliseconds duration) {
        processEventsUntil([] { return false; }, duration);
    }
    bool waitForStatuses(std::size_t count) {
        return processEventsUntil([this, count] { return statuses.size() >= count; });
    }

    // Nothing of a connection is left: no open handle, nobody holding or waiting for the lock.
    void expectKeyboardFree() const {
        EXPECT_EQ(bus->openHandleCount(), 0);
        EXPECT_EQ(service->keyboardLock().queueLength(), 0);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<vk::VirtualKeyboard> keyboard =
        std::make_shared<vk::VirtualKeyboard>(vk::factoryState(), std::make_shared<ManualClock>());
    std::unique_ptr<vk::VirtualHidBus> bus = std::make_unique<vk::VirtualHidBus>(keyboard);
    ReadGate gate;
    std::shared_ptr<HidKeyboardService> service = std::make_shared<HidKeyboardService>(gatedApi(), clock);
    // Declared after the keyboard so that it stops, and its polls end, before the keyboard goes.
    std::unique_ptr<OnlineStatusMonitor> monitor;
    std::vector<OnlineStatus> statuses;
    std::vector<QString> failures;
};

TEST_F(OnlineStatusMonitorTest, FirstPollRunsAtOnceAndReportsTheUnits) {
    EXPECT_FALSE(monitor->isOnline());
    monitor->start();
    ASSERT_TRUE(waitForStatuses(1));
    const OnlineStatus& status = statuses.front();
    EXPECT_TRUE(status.isOnline);
    EXPECT_EQ(status.firmwareInfo, vk::factoryFirmware());
    EXPECT_EQ(status.keyboardStatusInfo.batteryLevelLeft, 90);
    EXPECT_FALSE(status.error.has_value());
    EXPECT_TRUE(monitor->isOnline());
    expectKeyboardFree();
    EXPECT_EQ(bus->received().size(), 6U) << "the check's four commands, firmware and status";
}

TEST_F(OnlineStatusMonitorTest, NextPollWaitsTheWholePeriodFromTheEndOfThePoll) {
    auto* nextPoll = monitor->findChild<QTimer*>(QStringLiteral("nextPoll"));
    ASSERT_NE(nextPoll, nullptr);
    gate.holdNextRead();
    monitor->start();
    ASSERT_TRUE(gate.awaitHolding());
    QCoreApplication::processEvents();
    EXPECT_FALSE(nextPoll->isActive()) << "the period ran while the poll did";
    gate.release();
    ASSERT_TRUE(waitForStatuses(1));
    EXPECT_TRUE(nextPoll->isActive());
    EXPECT_GT(std::chrono::milliseconds(nextPoll->remainingTime()), endlessPeriod - 1min);
}

TEST_F(OnlineStatusMonitorTest, APollAfterThePeriodNoticesTheKeyboardBack) {
    usePeriod(shortPeriod);
    changeFaults([](vk::Faults& f) { f.noKeyboard = true; });
    monitor->start();
    ASSERT_TRUE(waitForStatuses(1));
    EXPECT_FALSE(statuses.front().isOnline);
    keyboard->setFaults(vk::Faults{});
    EXPECT_TRUE(processEventsUntil([this] { return monitor->isOnline(); }));
}

TEST_F(OnlineStatusMonitorTest, RefreshPollsAtOnce) {
    monitor->start();
    ASSERT_TRUE(waitForStatuses(1));
    monitor->refresh();
    ASSERT_TRUE(waitForStatuses(2));
    EXPECT_TRUE(statuses[1].isOnline);
}

TEST_F(OnlineStatusMonitorTest, RefreshesDuringAPollMakeOneMorePollRightAfterIt) {
    gate.holdNextRead();
    monitor->start();
    ASSERT_TRUE(gate.awaitHolding());
    monitor->refresh();
    monitor->refresh();
    gate.release();
    ASSERT_TRUE(waitForStatuses(2));
    // Destroying the monitor lets whatever it queued run first.
    monitor.reset();
    EXPECT_EQ(bus->received().size(), 12U) << "two whole polls";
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
    monitor->start();
    ASSERT_TRUE(waitForStatuses(1));
    const OnlineStatus& offline = statuses.front();
    EXPECT_FALSE(offline.isOnline);
    ASSERT_TRUE(offline.error.has_value());
    EXPECT_EQ(offline.error->kind(), GetParam().kind);
    EXPECT_EQ(offline.firmwareInfo, model::FirmwareInfo{});
    EXPECT_EQ(offline.keyboardStatusInfo, KeyboardStatusInfo{});
    EXPECT_FALSE(monitor->isOnline());
    expectKeyboardFree();

    keyboard->setFaults(vk::Faults{});
    monitor->refresh();
    ASSERT_TRUE(waitForStatuses(2));
    EXPECT_TRUE(statuses[1].isOnline);
    EXPECT_TRUE(monitor->isOnline());
}

INSTANTIATE_TEST_SUITE_P(
    Polls, OfflineStatusTest,
    ::testing::Values(OfflineCase{"noKeyboard", [](vk::Faults& f) { f.noKeyboard = true; },
                                  KeyboardErrorType::deviceNotFound},
                      OfflineCase{"twoKeyboards", [](vk::Faults& f) { f.secondKeyboard = true; },
                                  KeyboardErrorType::multipleDevices},
                      OfflineCase{"protocolVersionNotUnderstood",
                                  [](vk::Faults& f) {
                                      f.wrongEcho = vk::WrongEcho{vk::CommandSelector{0x01, std::nullopt},
                                                                  vk::EchoField::commandId};
                                  },
                                  KeyboardErrorType::protocolVersionError},
                      OfflineCase{"unplugged", [](vk::Faults& f) { f.disconnectAfterAnswers = 2; },
                                  KeyboardErrorType::hidException},
                      OfflineCase{
                          "statusNotUnderstood",
                          [](vk::Faults& f) {
                              f.wrongEcho = vk::WrongEcho{vk::CommandSelector{0x02, 2}, vk::EchoField::index};
                          },
                          KeyboardErrorType::rejectedResponse}),
    [](const auto& info) { return info.param.name; });

TEST_F(OnlineStatusMonitorTest, PollDuringALongOperationReportsBusy) {
    std::optional<link::KeyboardConnection> operation(service->openConnection());
    monitor->start();
    // The poll waits its three seconds for the lock on the service's clock.
    ASSERT_TRUE(clock->awaitWaiters(1));
    clock->advance(3s);
    ASSERT_TRUE(waitForStatuses(1));
    ASSERT_TRUE(statuses.front().error.has_value());
    EXPECT_EQ(statuses.front().error->kind(), KeyboardErrorType::deviceBusy);
    operation.reset();
    monitor->refresh();
    ASSERT_TRUE(waitForStatuses(2));
    EXPECT_TRUE(statuses[1].isOnline);
}

TEST_F(OnlineStatusMonitorTest, AbsentRightUnitIsStillOnline) {
    changeFaults([](vk::Faults& f) { f.rightUnitAbsent = true; });
    monitor->start();
    ASSERT_TRUE(waitForStatuses(1));
    EXPECT_TRUE(statuses.front().isOnline);
    EXPECT_EQ(statuses.front().firmwareInfo.appVersionRight, model::FirmwareInfo::noAppVersion);
    EXPECT_EQ(statuses.front().keyboardStatusInfo.batteryLevelRight, KeyboardStatusInfo::noBatteryLevel);
}

TEST_F(OnlineStatusMonitorTest, StopEndsPollingAndStartOrRefreshResumesIt) {
    logging::ScopedLogCapture log;
    usePeriod(shortPeriod);
    monitor->start();
    ASSERT_TRUE(waitForStatuses(2));
    monitor->stop();
    EXPECT_FALSE(monitor->isRunning());
    EXPECT_TRUE(log.contains(logging::Level::trace, QStringLiteral("onlineStatusStream disposed")));
    // Many periods long: a poll that was on its way when polling stopped is dropped, and no
    // other one follows.
    const std::size_t seen = statuses.size();
    processEventsFor(10 * shortPeriod);
    EXPECT_EQ(statuses.size(), seen);

    monitor->start();
    EXPECT_TRUE(monitor->isRunning());
    ASSERT_TRUE(waitForStatuses(seen + 2));
    monitor->stop();
    monitor->refresh();
    EXPECT_TRUE(monitor->isRunning());
    EXPECT_TRUE(waitForStatuses(statuses.size() + 1));
}

TEST_F(OnlineStatusMonitorTest, APollFailingWithSomethingElseEndsPolling) {
    gate.failReads("the HID library broke");
    monitor->start();
    ASSERT_TRUE(processEventsUntil([this] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<QString>{QStringLiteral("the HID library broke")});
    EXPECT_TRUE(statuses.empty());
    EXPECT_FALSE(monitor->isRunning());
    expectKeyboardFree();

    gate.failReads(std::nullopt);
    monitor->start();
    ASSERT_TRUE(waitForStatuses(1));
    EXPECT_TRUE(statuses.front().isOnline);
}

// Leaving Home stops the monitor and coming back starts it again, on the UI thread: neither may
// wait for a poll that a silent keyboard holds up.
TEST_F(OnlineStatusMonitorTest, StopAndStartReturnWhileThePollIsHeldAndItsResultIsDropped) {
    gate.holdNextRead();
    monitor->start();
    ASSERT_TRUE(gate.awaitHolding());

    monitor->stop();
    monitor->start();

    EXPECT_TRUE(gate.isHolding()) << "stop and start returned only after the held poll";
    EXPECT_TRUE(monitor->isRunning());
    gate.release();
    // The new round's poll runs after the held one, then reports; the held poll's result belongs
    // to the stopped round and never arrives.
    ASSERT_TRUE(waitForStatuses(1));
    ASSERT_EQ(statuses.size(), 1U);
    EXPECT_TRUE(statuses.front().isOnline);
    EXPECT_EQ(bus->received().size(), 12U) << "two whole polls";
    QCoreApplication::processEvents();
    EXPECT_EQ(statuses.size(), 1U);
}

TEST_F(OnlineStatusMonitorTest, DestroyingTheMonitorLetsRunningPollsFinishFirst) {
    gate.holdNextRead();
    monitor->start();
    ASSERT_TRUE(gate.awaitHolding());
    monitor->stop();
    monitor->start();
    gate.release();

    monitor.reset();

    // Both polls ended before the monitor went: the keyboard is closed and free, nothing is left
    // to post to the destroyed monitor.
    expectKeyboardFree();
    EXPECT_GE(bus->received().size(), 6U);
    QCoreApplication::processEvents();
    EXPECT_TRUE(statuses.empty());
}

} // namespace
} // namespace ruzedor::config
