/*
 * Runs whole reads and writes of the configuration against a virtual keyboard that is given an
 * unusual state or made to misbehave. Each table row names the alteration, the operation, and the
 * kind and detail that must reach the caller; one test body plugs the keyboard in, applies the
 * faults, runs the operation and checks that no connection is left. Rows with faults then clear
 * them and repeat the operation. The wait tests cover time instead: a silent keyboard, and a lock
 * held by another connection that is released in time or too late.
 */
#include "virtual_keyboard_fixture.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>

namespace ruzedor::link {
namespace {

using namespace std::chrono_literals;
using model::KeyboardErrorType;

// Selects readConfigAll or writeConfigAll in KeyboardFailureTest::run.
enum class Operation { read, write };

// Every way an operation can fail reaches the caller as its KeyboardException, and leaves no
// connection behind.
struct FailureCase {
    std::string name;
    // Changes what the keyboard stores before it is plugged in. An empty function leaves the
    // factory state.
    std::function<void(vk::KeyboardState&)> state;
    // Makes the plugged in keyboard misbehave. An empty function means no fault, and also skips
    // the second run of the operation.
    std::function<void(vk::Faults&)> faults;
    Operation operation;
    KeyboardErrorType kind;
    // An empty detail is compared too: such a failure must carry its kind and no text.
    QString detail;
};

class KeyboardFailureTest : public testing::VirtualKeyboardTest,
                            public ::testing::WithParamInterface<FailureCase> {
protected:
    // Both operations take no result out of here, since the tests only look at whether and how
    // they throw.
    void run(Operation operation) {
        if (operation == Operation::read) {
            keyboardIo->readConfigAll();
        } else {
            keyboardIo->writeConfigAll(config);
        }
    }

    // What a write sends. It has to be filled before run(Operation::write).
    model::RuzedorConfig config;
};

TEST_P(KeyboardFailureTest, ReachesTheCallerWithKindAndDetailAndFreesTheKeyboard) {
    // The row changes this copy first, and the keyboard and the configuration are then both made
    // from it, so a write sends the keymap and settings the keyboard already has.
    vk::KeyboardState state = vk::factoryState();
    if (GetParam().state) {
        GetParam().state(state);
    }
    useKeyboard(state);
    // The firmware is the factory one even when the row changed the state's, so the configuration
    // keeps describing the known model.
    config = model::RuzedorConfig{vk::factoryFirmware(), state.keymap, state.deviceConfig};
    if (GetParam().faults) {
        // Faults come after useKeyboard, as they are applied to the keyboard that is already
        // plugged in.
        changeFaults(GetParam().faults);
    }

    const model::KeyboardException failure = failureOf([&] { run(GetParam().operation); });
    EXPECT_EQ(failure.kind(), GetParam().kind);
    EXPECT_EQ(failure.detailText(), GetParam().detail);
    expectKeyboardFree();

    // Only faults can be cleared. A row that alters the state, such as protocol version 2, would
    // fail the same way again, so the second run is left out for it.
    if (GetParam().faults) {
        // Plugged back in, answering again: the next operation works.
        keyboard->setFaults(vk::Faults{});
        // A connection or lock left over from the failed run would make this one fail.
        EXPECT_NO_THROW(run(GetParam().operation));
        expectKeyboardFree();
    }
}

// Every answer to this command repeats its request wrongly in `field`.
std::function<void(vk::Faults&)> spoiltEcho(std::uint8_t command, vk::EchoField field) {
    // The captures are copies because the returned function is called long after this one has
    // returned. The spoilt byte comes out one too high: command 0x21 is 33 and is answered with
    // 34.
    return [=](vk::Faults& f) { f.wrongEcho = vk::WrongEcho{testing::command(command), field}; };
}

const auto read = Operation::read;
const auto write = Operation::write;

// The second member changes the state and the third the faults; `{}` in either place is an empty
// function. A missing keyboard has a kind of its own for writing, while two keyboards give the
// same kind both ways. The byte numbers in the details are decimal: 0x51 is 81, and 0x10 answered
// one too high is 17. The pulled cable strikes after 40 answers, when the write is already under
// way, so it shows as a failed hid_write and not as a missing device.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KeyboardFailureTest,
    ::testing::Values(
        FailureCase{"noKeyboardRead",
                    {},
                    [](vk::Faults& f) { f.noKeyboard = true; },
                    read,
                    KeyboardErrorType::deviceNotFound,
                    {}},
        FailureCase{"noKeyboardWrite",
                    {},
                    [](vk::Faults& f) { f.noKeyboard = true; },
                    write,
                    KeyboardErrorType::deviceNotFoundForWrite,
                    {}},
        FailureCase{"onlyAnotherProductOfTheVendor",
                    {},
                    [](vk::Faults& f) {
                        // The vendor alone is not enough to be taken for the keyboard: with only
                        // another product present the result equals that of an empty bus.
                        f.noKeyboard = true;
                        f.otherProductDevice = true;
                    },
                    read,
                    KeyboardErrorType::deviceNotFound,
                    {}},
        FailureCase{"twoKeyboardsRead",
                    {},
                    [](vk::Faults& f) { f.secondKeyboard = true; },
                    read,
                    KeyboardErrorType::multipleDevices,
                    {}},
        FailureCase{"twoKeyboardsWrite",
                    {},
                    [](vk::Faults& f) { f.secondKeyboard = true; },
                    write,
                    KeyboardErrorType::multipleDevices,
                    {}},
        FailureCase{"protocolVersion2",
                    [](vk::KeyboardState& s) { s.protocolVersion = 2; },
                    {},
                    read,
                    KeyboardErrorType::protocolVersionError,
                    QStringLiteral("unsupported protocol version: 2")},
        FailureCase{"protocolVersionUnanswered",
                    {},
                    [](vk::Faults& f) {
                        // An answer with the wrong command id counts as no version at all,
                        // reported as -1. The same fault on a later command gives rejectedResponse
                        // instead.
                        f.wrongEcho = vk::WrongEcho{testing::command(0x01), vk::EchoField::commandId};
                    },
                    read,
                    KeyboardErrorType::protocolVersionError,
                    QStringLiteral("unsupported protocol version: -1")},
        FailureCase{"unknownProductCode",
                    [](vk::KeyboardState& s) { s.firmware.productCode = 9; },
                    {},
                    read,
                    KeyboardErrorType::unknownKeyboardModel,
                    QStringLiteral("9")},
        FailureCase{"otherMatrix",
                    [](vk::KeyboardState& s) { s.spec.matrixRows = 5; },
                    {},
                    write,
                    KeyboardErrorType::unknownKeyboardSpec,
                    QStringLiteral("expected matrix size is 6 x 18, but the keyboard has 5 x 18.")},
        FailureCase{
            "otherStorageNumbers",
            [](vk::KeyboardState& s) { s.spec.comboCount = 1; },
            {},
            read,
            KeyboardErrorType::unknownKeyboardSpec,
            QStringLiteral("expected spec is KeyboardSpec(keymapLength: 108, layerCount: 8, macroCount: 8, "
                           "comboCount: 0, macroBindingsMax: 32, comboBindingsMax: 0, bleProfileCount: 5), "
                           "but the keyboard has KeymapSpecInfo(matrixCols: 18, matrixRows: 6, "
                           "keymapLength: 108, layerCount: 8, macroCount: 8, comboCount: 1, "
                           "macroBindingsMax: 32, comboBindingsMax: 0, bleProfileCount: 5).")},
        FailureCase{"neverAnswersALayer",
                    {},
                    [](vk::Faults& f) { f.unansweredCommand = testing::command(0x20); },
                    read,
                    KeyboardErrorType::timeout,
                    QStringLiteral("CommandId.getLayer: No response from the keyboard within 1000 ms.")},
        FailureCase{"neverAnswersAMacroWrite",
                    {},
                    [](vk::Faults& f) { f.unansweredCommand = testing::command(0x33); },
                    write,
                    KeyboardErrorType::timeout,
                    QStringLiteral("CommandId.setMacro: No response from the keyboard within 1000 ms.")},
        FailureCase{
            "layerWriteRefused",
            {},
            spoiltEcho(0x21, vk::EchoField::commandId),
            write,
            KeyboardErrorType::rejectedResponse,
            QStringLiteral("CommandId.setLayer: byte 0 (command id) is 34, expected 33; response begins "
                           "[34, 0, 0, 0, 0, 0, 0, 0]")},
        FailureCase{"deviceSettingsWriteRefused",
                    {},
                    spoiltEcho(0x51, vk::EchoField::index),
                    write,
                    KeyboardErrorType::rejectedResponse,
                    QStringLiteral("CommandId.setDeviceConfig: byte 1 is 1, expected 0; response begins "
                                   "[81, 1, 0, 0, 0, 0, 0, 0]")},
        FailureCase{
            "storageStatusNotUnderstood",
            {},
            spoiltEcho(0x10, vk::EchoField::commandId),
            write,
            KeyboardErrorType::rejectedResponse,
            QStringLiteral("CommandId.getKeymapSettingsStatus: byte 0 (command id) is 17, expected 16; "
                           "response begins [17, 1, 0, 0, 0, 0, 0, 0]")},
        FailureCase{"cablePulledDuringWrite",
                    {},
                    [](vk::Faults& f) { f.disconnectAfterAnswers = 40; },
                    write,
                    KeyboardErrorType::hidException,
                    QStringLiteral("HID Exception: hid_write: device disconnected")}),
    [](const auto& info) { return info.param.name; });

// Time limits of an operation: the response time of a silent keyboard, the lock's wait.
class KeyboardWaitTest : public testing::VirtualKeyboardTest {};

// The test never advances a clock itself; the silent read uses up the time on keyboardClock.
// Exactly 1000 ms means that the unanswered command was neither repeated nor followed by another
// one that also waited.
TEST_F(KeyboardWaitTest, SilentKeyboardFailsAfterTheResponseTimeNotLater) {
    changeFaults([](vk::Faults& f) { f.unansweredCommand = testing::command(0x20); });
    const auto before = keyboardClock->now();
    EXPECT_EQ(failureOf([&] { keyboardIo->readConfigAll(); }).kind(), KeyboardErrorType::timeout);
    EXPECT_EQ(keyboardClock->now() - before, 1000ms) << "one read waited out the response time";
}

TEST_F(KeyboardWaitTest, OperationWaitsForTheHolderAndProceedsWhenReleased) {
    // Holding a connection also holds the lock, so the operation started below has to queue behind
    // it.
    std::optional<KeyboardConnection> held(service->openConnection());
    auto operation = std::async(std::launch::async, [&] { return keyboardIo->readDeviceConfig(1); });
    // Makes sure the operation is already waiting, so that the advance below counts towards its
    // limit.
    ASSERT_TRUE(clock->awaitWaiters(1));
    // Two seconds stay under the three second limit, so the waiter is still in the queue when the
    // holder closes.
    clock->advance(2s);
    service->closeConnection(*held);
    // get() joins the thread and rethrows whatever the operation threw, so a wrong timeout would
    // fail the test here.
    EXPECT_EQ(operation.get(), keyboard->deviceConfig());
    expectKeyboardFree();
}

TEST_F(KeyboardWaitTest, OperationGivesUpBusyWhenTheHolderKeepsTheKeyboardThreeSeconds) {
    // The optional lets the test destroy the connection before the end of its scope.
    std::optional<KeyboardConnection> held(service->openConnection());
    auto operation =
        std::async(std::launch::async, [&] { return failureOf([&] { keyboardIo->readConfigAll(); }); });
    ASSERT_TRUE(clock->awaitWaiters(1));
    // Reaches the limit exactly, and the holder has not let go.
    clock->advance(3s);
    EXPECT_EQ(operation.get().kind(), KeyboardErrorType::deviceBusy);
    // Destroying the connection closes it and frees the lock, without which the check below would
    // still find the keyboard in use.
    held.reset();
    expectKeyboardFree();
    EXPECT_NO_THROW(keyboardIo->readConfigAll());
}

} // namespace
} // namespace ruzedor::link
