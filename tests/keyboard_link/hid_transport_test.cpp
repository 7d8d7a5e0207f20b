/*
 * Runs HidKeyboardService against ScriptedHid, whose fields decide what each library call returns
 * and which records the writes, read bounds, opened paths and open handles. A test first scripts
 * those fields, then creates the service, opens a connection and exchanges one packet, and last
 * compares the record with what it expects. The failure suites are tables run through one body
 * each: failureOf turns the thrown exception into a value, whose kind and detail are compared
 * before the handle count. Waiting for the keyboard lock runs on a ManualClock, so the three
 * second limit passes only when the test advances it.
 */
#include "base/log.h"
#include "keyboard_failure.h"
#include "keyboard_link/device_access.h"
#include "keyboard_link/hid_exception.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "manual_clock.h"
#include "model/keyboard/keyboard_error.h"
#include "packet_bytes.h"
#include "qstring_printer.h"
#include "scripted_hid.h"

#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace ruzedor::link {
namespace {

using namespace std::chrono_literals;
using model::KeyboardErrorType;
using model::KeyboardException;
using testing::failureOf;
using testing::packetOf;
using testing::ScriptedHid;

class HidTransportTest : public ::testing::Test {
protected:
    // The service is built on this object's api(). Test bodies keep the service in a local
    // variable, so it is destroyed before this member.
    ScriptedHid hid;
    // Shared with the service, so advancing it here is what lets a wait for the lock run out.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Read through the captured `this` each time the service asks, so a later change also takes
    // effect.
    bool accessDenied = false;

    // Builds the service on the current script. Fields that matter during creation, such as
    // initResult, have to be set before this call.
    std::unique_ptr<HidKeyboardService> makeService() {
        HidKeyboardService::Options options;
        // The same 1000 ms comes back as the bound of each read in hid.readBounds and in the text
        // of the timeout details.
        options.responseTimeout = 1000ms;
        // The path is ignored: one flag answers for whichever device node the service asks about.
        options.accessDenied = [this](const std::string&) { return accessDenied; };
        return std::make_unique<HidKeyboardService>(hid.api(), clock, options);
    }
};

TEST_F(HidTransportTest, ExchangeSendsReportIdZeroThenTheRequestAndAssemblesPartialReads) {
    const PacketData response = packetOf({0x01, 0, 1, 42});
    // Each entry is the result of one read and the bytes it delivers. The 64 byte answer comes as
    // 10 bytes and then 54, so the exchange has to keep reading and join the pieces in order.
    hid.reads = {{10, {response.begin(), response.begin() + 10}},
                 {54, {response.begin() + 10, response.end()}}};
    auto service = makeService();
    KeyboardConnection connection = service->openConnection();

    const HidRawPacket answer = service->exchange(connection, HidRawPacket{packetOf({0x01})});

    EXPECT_EQ(answer.data, response);
    ASSERT_EQ(hid.writes.size(), 1U);
    // The report id takes one byte in front of the report, so the buffer is one longer than the
    // report and request byte 0 lands at index 1. The id itself stays 0, as do the unused bytes.
    std::vector<std::uint8_t> expectedWrite(reportSize + 1, 0);
    expectedWrite[1] = 0x01;
    EXPECT_EQ(hid.writes.front(), expectedWrite);
    // Two reads, two entries: the second is given the full 1000 ms again.
    EXPECT_EQ(hid.readBounds, (std::vector<int>{1000, 1000})) << "each read waits at most the response time";
}

// Failures of one exchange; each must leave the device closed and the lock free once the
// connection is closed.
struct ExchangeFailure {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters and digits.
    std::string name;
    // Sets the script before the service exists; it can change the library's behaviour but nothing
    // else of the fixture.
    std::function<void(ScriptedHid&)> arrange;
    KeyboardErrorType kind;
    QString detail;
};

class ExchangeFailureTest : public HidTransportTest, public ::testing::WithParamInterface<ExchangeFailure> {};

TEST_P(ExchangeFailureTest, RaisesTheKindAndFreesTheKeyboard) {
    GetParam().arrange(hid);
    auto service = makeService();
    // The connection lives inside the lambda, so the exception destroys it on the way out. The
    // checks below therefore see the state after closing, although closeConnection is never called
    // here.
    const KeyboardException failure = failureOf([&] {
        KeyboardConnection connection = service->openConnection();
        service->exchange(connection, HidRawPacket{packetOf({0x01})});
    });
    EXPECT_EQ(failure.kind(), GetParam().kind);
    EXPECT_EQ(failure.detailText(), GetParam().detail);
    EXPECT_EQ(hid.openHandles, 0);
    // The queue length counts the holder as well as the waiters, so 0 means that the lock is
    // neither held nor waited for.
    EXPECT_EQ(service->keyboardLock().queueLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Transport, ExchangeFailureTest,
    ::testing::Values(ExchangeFailure{"writeFails",
                                      [](ScriptedHid& h) {
                                          // A result of -1 is the library's failure value. The
                                          // reason is then taken from the device's own error text
                                          // and put behind "HID Exception: ".
                                          h.writeResult = -1;
                                          h.deviceError = L"write error: No such device";
                                      },
                                      KeyboardErrorType::hidException,
                                      QStringLiteral("HID Exception: write error: No such device")},
                      ExchangeFailure{"readFails",
                                      [](ScriptedHid& h) {
                                          h.reads = {{-1, {}}};
                                          h.deviceError = L"hid_read_timeout: device disconnected";
                                      },
                                      KeyboardErrorType::hidException,
                                      QStringLiteral("HID Exception: hid_read_timeout: device disconnected")},
                      ExchangeFailure{"noAnswerWithinTheBound",
                                      [](ScriptedHid& h) {
                                          // A read result of 0 means that no bytes came within the
                                          // bound, which is a timeout and not a library error.
                                          h.reads = {{0, {}}};
                                      },
                                      KeyboardErrorType::timeout,
                                      QStringLiteral("No response from the keyboard within 1000 ms.")},
                      ExchangeFailure{"answerStopsHalfway",
                                      [](ScriptedHid& h) {
                                          // 20 of the 64 bytes arrive and the next read gives
                                          // nothing. A part of an answer must not be returned as
                                          // an answer, so this ends as the same timeout.
                                          h.reads = {{20, {}}, {0, {}}};
                                      },
                                      KeyboardErrorType::timeout,
                                      QStringLiteral("No response from the keyboard within 1000 ms.")}),
    [](const auto& info) { return info.param.name; });

// Opening failures: the lock is released and no handle stays open.
struct OpenFailure {
    std::string name;
    // Also receives the fixture's accessDenied flag, because a refused permission can show there
    // while the library's text says nothing.
    std::function<void(ScriptedHid&, bool& accessDenied)> arrange;
    QString detail;
};

class OpenFailureTest : public HidTransportTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenFailureTest, RaisesHidExceptionWithATellingDetail) {
    GetParam().arrange(hid, accessDenied);
    auto service = makeService();
    // The failure has to come from opening alone, since no packet is exchanged.
    const KeyboardException failure = failureOf([&] { service->openConnection(); });
    EXPECT_EQ(failure.kind(), KeyboardErrorType::hidException);
    EXPECT_EQ(failure.detailText(), GetParam().detail);
    EXPECT_EQ(hid.openHandles, 0);
    EXPECT_EQ(service->keyboardLock().queueLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Transport, OpenFailureTest,
    ::testing::Values(
        OpenFailure{"openRefused",
                    [](ScriptedHid& h, bool&) {
                        // Without an opened device there is no device error to ask for, so the
                        // reason comes from the global text.
                        h.openFails = true;
                        h.globalError = L"Failed to open a device with path '/dev/hidraw7': No such device";
                    },
                    QStringLiteral(
                        "HID Exception: Failed to open a device with path '/dev/hidraw7': No such device")},
        OpenFailure{"nonblockingRefused",
                    [](ScriptedHid& h, bool&) {
                        // Here the device does open and a later step of opening fails, so the
                        // handle count of 0 checks that the handle was closed again.
                        h.nonblockingFails = true;
                        h.globalError = L"ioctl failed";
                    },
                    QStringLiteral("HID Exception: ioctl failed")},
        OpenFailure{"permissionInLibraryText",
                    [](ScriptedHid& h, bool&) {
                        // accessDenied stays false: the words "Permission denied" in the library's
                        // text are enough to give the permission detail.
                        h.openFails = true;
                        h.globalError =
                            L"Failed to open a device with path '/dev/hidraw7': Permission denied";
                    },
                    permissionDeniedDetail(QStringLiteral("/dev/hidraw7"))},
        OpenFailure{"permissionFromFileAccess",
                    [](ScriptedHid& h, bool& denied) {
                        h.openFails = true;
                        // With an empty text only the accessDenied callback can tell that
                        // permission is the cause. Both ways must end in the same detail.
                        h.globalError = L"";
                        denied = true;
                    },
                    permissionDeniedDetail(QStringLiteral("/dev/hidraw7"))}),
    [](const auto& info) { return info.param.name; });

// hidapi says "Success" (errno 0) or nothing when a call failed without the system giving a
// reason; the user is told what can be known instead: the keyboard gone from the bus, or that
// the library gave no reason.
struct ReasonlessFailure {
    // `open` means that the switch to nonblocking mode fails after the device itself was opened.
    enum class Call { open, write, read };

    std::string name;
    // The library call that fails, and its text for the failure.
    Call call;
    std::wstring libraryText;
    // The keyboard leaves the bus once the connection is open.
    bool unplugged;
    QString detail;
};

class ReasonlessFailureTest : public HidTransportTest,
                              public ::testing::WithParamInterface<ReasonlessFailure> {};

TEST_P(ReasonlessFailureTest, NeverGivesSuccessAsTheReason) {
    const ReasonlessFailure& failing = GetParam();
    // The same text goes into both places, so the case holds whichever of the two the failing call
    // reads its reason from.
    hid.globalError = failing.libraryText;
    hid.deviceError = failing.libraryText;
    hid.nonblockingFails = failing.call == ReasonlessFailure::Call::open;
    hid.writeResult = failing.call == ReasonlessFailure::Call::write ? -1 : 0;
    if (failing.call == ReasonlessFailure::Call::read) {
        hid.reads = {{-1, {}}};
    }
    auto service = makeService();
    const KeyboardException failure = failureOf([&] {
        KeyboardConnection connection = service->openConnection();
        // Emptying the list only after opening matters: with no device listed, openConnection
        // would fail first and the write or read would never be reached.
        if (failing.unplugged) {
            hid.devices.clear();
        }
        service->exchange(connection, HidRawPacket{packetOf({0x01})});
    });
    EXPECT_EQ(failure.kind(), KeyboardErrorType::hidException);
    EXPECT_EQ(failure.detailText(), failing.detail);
    EXPECT_EQ(hid.openHandles, 0);
}

// The same "Success" from a failed write leads to either detail. What decides is whether the
// keyboard is still in the device list when the failure is examined.
const QString disconnectedDetail = QStringLiteral("HID Exception: The keyboard was disconnected.");
const QString noReasonDetail =
    QStringLiteral("HID Exception: The HID library reported a failure without giving a reason.");

using Call = ReasonlessFailure::Call;

INSTANTIATE_TEST_SUITE_P(
    Transport, ReasonlessFailureTest,
    ::testing::Values(
        ReasonlessFailure{"writeAfterUnplugSaysSuccess", Call::write, L"Success", true, disconnectedDetail},
        ReasonlessFailure{"readAfterUnplugSaysNothing", Call::read, L"", true, disconnectedDetail},
        ReasonlessFailure{"writeStillListedSaysSuccess", Call::write, L"Success", false, noReasonDetail},
        ReasonlessFailure{"nonblockingRefusedSaysSuccess", Call::open, L"Success", false, noReasonDetail}),
    [](const auto& info) { return info.param.name; });

TEST_F(HidTransportTest, PermissionDetailNamesTheNodeAndTheRuleInstallCommand) {
    const QString detail = permissionDeniedDetail(QStringLiteral("/dev/hidraw7"));
    EXPECT_TRUE(detail.contains(QStringLiteral("/dev/hidraw7")));
    EXPECT_TRUE(
        detail.contains(QStringLiteral("sudo install -m 644 packaging/70-ruzedor.rules /etc/udev/rules.d/")));
}

TEST_F(HidTransportTest, LibraryThatRefusesToStartFailsServiceCreationWithItsText) {
    const std::vector<std::pair<std::wstring, QString>> cases{
        {L"udev_new failed", QStringLiteral("HID Exception: udev_new failed")}, {L"Success", noReasonDetail}};
    for (const auto& [libraryText, expected] : cases) {
        // The failure happens while the service is being created, so there is no connection and no
        // device error; the text comes from globalError. "Success" is replaced here just as it is
        // for the calls on an open device.
        hid.initResult = -1;
        hid.globalError = libraryText;
        try {
            makeService();
            // ADD_FAILURE records the failure without throwing, so the catch below cannot swallow
            // it and the next case still runs.
            ADD_FAILURE() << "service created";
        } catch (const HidException& failure) {
            EXPECT_EQ(failure.toString(), expected);
        }
    }
}

TEST_F(HidTransportTest, EnumerationKeepsTheLibraryOrderAndWideStrings) {
    // The first device is no keyboard of this product and must still be listed, since enumerate
    // does not filter. Its name holds a non-ASCII letter to check the conversion from wide
    // strings.
    hid.devices = {ScriptedHid::Device{0x046D, 0xC52B, 0x0001, 0x0002, "/dev/hidraw0", L"", L"Mouse \u00e9"},
                   ScriptedHid::keyboard("/dev/hidraw3")};
    const std::vector<HidDevice> devices = makeService()->enumerate();
    ASSERT_EQ(devices.size(), 2U);
    EXPECT_EQ(devices[0].productName, QStringLiteral("Mouse \u00e9"));
    EXPECT_EQ(devices[0].path, QStringLiteral("/dev/hidraw0"));
    EXPECT_EQ(devices[1].vendorId, 0x1209);
    EXPECT_EQ(devices[1].usagePage, 0xFF80);
}

TEST_F(HidTransportTest, SecondOpenWaitsForTheFirstAndFailsBusyAfterThreeSeconds) {
    auto service = makeService();
    logging::ScopedLogCapture log;
    KeyboardConnection held = service->openConnection();
    auto second =
        std::async(std::launch::async, [&] { return failureOf([&] { service->openConnectionForWrite(); }); });
    // The clock may move only once the second open is waiting. Time advanced earlier would not
    // count towards its three seconds, and second.get() could then block.
    ASSERT_TRUE(clock->awaitWaiters(1));
    clock->advance(3s);
    const KeyboardException failure = second.get();
    EXPECT_EQ(failure.kind(), KeyboardErrorType::deviceBusy);
    EXPECT_TRUE(log.contains(logging::Level::warning, QStringLiteral("Can not acquire lock object")));
    EXPECT_TRUE(held.isOpen()) << "the holder keeps its connection";
    // One path, that of the holder: the lock is taken before the device is opened, so a busy
    // attempt leaves no trace on it.
    EXPECT_EQ(hid.openedPaths.size(), 1U) << "the busy open never touched the device";
}

TEST_F(HidTransportTest, ClosingTwiceIsHarmlessAndExchangeAfterCloseIsRefused) {
    auto service = makeService();
    KeyboardConnection connection = service->openConnection();
    service->closeConnection(connection);
    service->closeConnection(connection);
    EXPECT_EQ(hid.openHandles, 0);
    // Using a closed connection is a mistake of the caller, so it raises std::logic_error and not
    // a KeyboardException.
    EXPECT_THROW(service->exchange(connection, HidRawPacket{}), std::logic_error);
    // Opening again would run into the lock if closing twice had left it held.
    EXPECT_NO_THROW(service->openConnection());
}

} // namespace
} // namespace ruzedor::link
