// Faults the keyboard itself produces: spoilt echoes, silence, an absent right unit.
#include "keyboard_fixture.h"

namespace ruzedor::vk::testing {
namespace {

// Switches on one fault at a time and checks both its effect on the answer bytes and that
// neighbouring commands still work. The echo cases send the same request to a healthy and a faulty
// keyboard, then expect a single byte to differ by one. Faults travel inside the state given to
// start, so they are in place before the first request; the last test also sets them on a running
// keyboard.
struct WrongEchoCase {
    std::string name;
    std::string command;
    EchoField field;
    std::vector<int> request;
    // Position in the answer: for getLayerOffset, byte 2 changes from 12 to 13.
    std::size_t spoiltByte;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const WrongEchoCase& value, std::ostream* out) {
    *out << value.name;
}

const std::vector<WrongEchoCase> wrongEchoCases{
    {"getLayerOffset", "getLayer", EchoField::offset, {0x20, 2, 12, 6}, 2},
    {"getLayerCount", "getLayer", EchoField::count, {0x20, 2, 12, 6}, 3},
    {"getMacroIndex", "getMacro", EchoField::index, {0x32, 1, 0, 2}, 1},
    {"macroConfigIndex", "getMacroConfig", EchoField::index, {0x30, 3}, 1},
    {"statusInfoKind", "getKeyboardStatusInfo", EchoField::index, {0x02, 2}, 1},
    {"deviceConfigZeroByte", "getDeviceConfig", EchoField::index, {0x50, 0}, 1},
    {"protocolCommandId", "getProtocolVersion", EchoField::commandId, {0x01}, 0},
    {"setLayerCommandId", "setLayer", EchoField::commandId, {0x21, 0, 0, 1, 6, 0, 0, 7, 0, 4}, 0},
};

class WrongEchoTest : public KeyboardFixture, public ::testing::WithParamInterface<WrongEchoCase> {};

TEST_P(WrongEchoTest, SpoilsOnlyTheChosenByteOfTheChosenCommand) {
    const WrongEchoCase& test = GetParam();
    Report request{};
    std::copy(test.request.begin(), test.request.end(), request.begin());
    start();
    const Report good = ask(request);

    KeyboardState state = factoryState();
    state.faults.wrongEcho = WrongEcho{commandSelectorFromName(test.command).value(), test.field};
    // Starting again replaces the keyboard, so a writing request such as setLayer meets factory
    // contents both times.
    start(state);
    const Report spoilt = ask(request);

    Report expected = good;
    // Only this byte is raised, so comparing whole reports also proves that the remaining bytes
    // are unchanged.
    expected[test.spoiltByte] = static_cast<std::uint8_t>(expected[test.spoiltByte] + 1);
    EXPECT_EQ(head(spoilt, reportSize), head(expected, reportSize));
    // Other commands answer normally.
    EXPECT_EQ(head(ask({0x02, 1}), 3), bytesOf({0x02, 1, 6}));
}

INSTANTIATE_TEST_SUITE_P(Fields, WrongEchoTest, ::testing::ValuesIn(wrongEchoCases),
                         [](const auto& info) { return info.param.name; });

using KeyboardFaultTest = KeyboardFixture;

TEST_F(KeyboardFaultTest, WrongEchoOfOneInfoKindLeavesTheOthers) {
    KeyboardState state = factoryState();
    state.faults.wrongEcho = WrongEcho{commandSelectorFromName("getFirmwareInfo").value(), EchoField::index};
    start(state);
    // Info requests share command 0x02 and differ in their second byte, so the fault must match
    // both: kind 0 comes back as 1, while kind 2 stays 2.
    EXPECT_EQ(ask({0x02, 0})[1], 1);
    EXPECT_EQ(ask({0x02, 2})[1], 2);
}

TEST_F(KeyboardFaultTest, UnansweredCommandIsReceivedButNeverAnswered) {
    KeyboardState state = factoryState();
    state.faults.unansweredCommand = commandSelectorFromName("getSettingsStatus");
    start(state);
    // Calls receive directly because ask reports a test failure when there is no answer.
    EXPECT_FALSE(keyboard->receive(reportOf({0xB0})).has_value());
    EXPECT_EQ(ask({0x01})[0], 0x01);
    EXPECT_EQ(keyboard->received(),
              (std::vector<ReceivedReport>{{0xB0, reportOf({0xB0})}, {0x01, reportOf({0x01})}}));
}

TEST_F(KeyboardFaultTest, AbsentRightUnitReportsNoVersionAndNoBattery) {
    KeyboardState state = factoryState();
    state.firmware = model::FirmwareInfo{1, 0x00010300, 0x00010300};
    state.faults.rightUnitAbsent = true;
    start(state);
    // The state gives both halves version 0x00010300, so the four 0xFF bytes can only come from
    // the fault.
    EXPECT_EQ(head(ask({0x02, 0}), 11), bytesOf({0x02, 0, 1, 0, 1, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    const Report status = ask({0x02, 2});
    EXPECT_EQ(status[6], factoryState().status.batteryLevelLeft);
    EXPECT_EQ(status[7], 255);
}

TEST_F(KeyboardFaultTest, DisconnectedKeyboardStopsReceiving) {
    KeyboardState state = factoryState();
    state.faults.disconnectAfterAnswers = 1;
    start(state);
    ask({0x01});
    EXPECT_TRUE(keyboard->isPluggedIn()) << "the answer has not been read yet";
    // The cable comes out when the answer is read, not when it is produced; otherwise the last
    // answer would be lost. Requests after that are not recorded either.
    keyboard->answerRead();
    EXPECT_FALSE(keyboard->isPluggedIn());
    EXPECT_FALSE(keyboard->receive(reportOf({0x01})).has_value());
    EXPECT_EQ(keyboard->received(), (std::vector<ReceivedReport>{{0x01, reportOf({0x01})}}));

    keyboard->setFaults(keyboard->faults());
    EXPECT_TRUE(keyboard->isPluggedIn()) << "setting the faults again plugs the cable back in";
}

} // namespace
} // namespace ruzedor::vk::testing
