// Byte-level answers of the keyboard's firmware to hand-written requests.
#include "keyboard_fixture.h"

#include <string>
#include <vector>

namespace ruzedor::vk::testing {
namespace {

struct AnswerCase {
    std::string name;
    std::vector<int> request;
    // The answer's leading bytes; every byte after them must be 0.
    std::vector<int> answer;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const AnswerCase& value, std::ostream* out) {
    *out << value.name;
}

// A state whose values tell their bytes apart: protocol 0x0102, versions 0x01020304 and
// 0x0A0B0C0D, up time 0x00010000, batteries 77 and 66, device times 0x11223344 and 0x55667788.
KeyboardState distinctiveState() {
    KeyboardState state = factoryState();
    state.protocolVersion = 0x0102;
    state.firmware = model::FirmwareInfo{1, 0x01020304, 0x0A0B0C0D};
    state.status = KeyboardStatus{0x00010000, 77, 66};
    state.deviceConfig = model::DeviceConfig{0x11223344, 0x55667788, false};
    return state;
}

const std::vector<int> refused{0xFF};

const std::vector<AnswerCase> answerCases{
    {"protocolVersion", {0x01}, {0x01, 0x01, 0x02}},
    {"firmwareInfo", {0x02, 0}, {0x02, 0, 1, 1, 2, 3, 4, 10, 11, 12, 13}},
    {"keymapSpecRowsBeforeColumns", {0x02, 1}, {0x02, 1, 6, 18, 108, 8, 8, 0, 32, 0, 5}},
    {"statusInfo", {0x02, 2}, {0x02, 2, 0, 1, 0, 0, 77, 66}},
    {"unknownInfoKind", {0x02, 3}, refused},
    {"settingsStatusIdle", {0x10}, {0x10, 0, 0, 0}},
    {"deviceConfig", {0x50, 0}, {0x50, 0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0}},
    // Macro 0 types "hello": five steps.
    {"macroConfig", {0x30, 0}, {0x30, 0, 5, 0, 30, 0, 15}},
    {"emptyMacroConfig", {0x30, 7}, {0x30, 7, 0, 0, 30, 0, 15}},
    // Esc and F1, keyboard page 0x07.
    {"firstLayerChunk", {0x20, 0, 0, 2}, {0x20, 0, 0, 2, 6, 0, 0, 7,    0, 0x29, 0, 0,
                                          0,    0, 6, 0, 0, 7, 0, 0x3A, 0, 0,    0, 0}},
    // Bluetooth select (command 3) of profile 1 at matrix 2,2 of the function layer.
    {"bluetoothSelectCarriesProfile", {0x20, 1, 38, 1}, {0x20, 1, 38, 1, 2, 0, 0, 0, 0, 3, 0, 0, 0, 1}},
    // Matrix 5,12 .. 5,17: FN (momentary layer 1), Right Ctrl, Left, Down, Right, no key.
    {"lastLayerChunk",
     {0x20, 0, 102, 6},
     {0x20, 0, 102,  6, 12, 0, 0, 0, 0, 1, 0, 0, 0,    0, 6, 0, 0, 7, 0, 0xE4, 0, 0, 0,    0, 6, 0, 0,
      7,    0, 0x50, 0, 0,  0, 0, 6, 0, 0, 7, 0, 0x51, 0, 0, 0, 0, 6, 0, 0,    7, 0, 0x4F, 0, 0, 0, 0}},
    {"macroChunk", {0x32, 0, 0, 2}, {0x32, 0, 0, 2, 6, 0, 0, 7,    0, 0x0B, 0, 0,
                                     0,    0, 6, 0, 0, 7, 0, 0x08, 0, 0,    0, 0}},
    // Ctrl+A: the modifier bits travel in the top byte of parameter1.
    {"macroStepWithModifier", {0x32, 1, 0, 1}, {0x32, 1, 0, 1, 6, 0, 0x01, 0x07, 0x00, 0x04, 0, 0, 0, 0}},
    {"layerOutOfRange", {0x20, 8, 0, 1}, refused},
    {"chunkPastLayerEnd", {0x20, 0, 104, 6}, refused},
    {"chunkOfNoRecords", {0x20, 0, 0, 0}, refused},
    {"chunkOfSevenRecords", {0x20, 0, 0, 7}, refused},
    {"setChunkPastLayerEnd", {0x21, 0, 107, 2}, refused},
    {"macroChunkPastSlots", {0x32, 0, 30, 3}, refused},
    {"macroOutOfRange", {0x30, 8}, refused},
    {"macroCountOverSlots", {0x31, 0, 33, 0, 30, 0, 15}, refused},
    {"unknownCommand", {0x99}, refused},
};

class KeyboardAnswerTest : public KeyboardFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(KeyboardAnswerTest, AnswersWithTheTableBytes) {
    start(distinctiveState());
    Report request{};
    std::copy(GetParam().request.begin(), GetParam().request.end(), request.begin());
    const Report answer = ask(request);
    const std::size_t length = GetParam().answer.size();
    EXPECT_EQ(head(answer, length), GetParam().answer);
    EXPECT_EQ(tail(answer, length), std::vector<int>(reportSize - length, 0));
}

INSTANTIATE_TEST_SUITE_P(Commands, KeyboardAnswerTest, ::testing::ValuesIn(answerCases),
                         [](const auto& info) { return info.param.name; });

using KeyboardRecordTest = KeyboardFixture;

TEST_F(KeyboardRecordTest, RecordOfRequestsKeepsTheMostRecentWithoutGrowingForever) {
    start();
    // Requests told apart by their layer, offset and count bytes.
    const auto numbered = [](std::size_t n) {
        return reportOf(
            {0x20, static_cast<int>(n % 8), static_cast<int>(n / 8 % 256), static_cast<int>(n / 2048)});
    };
    const std::size_t sent = 3 * VirtualKeyboard::keptRequests + 5;
    for (std::size_t n = 0; n < sent; ++n)
        keyboard->receive(numbered(n));

    const std::vector<ReceivedReport> kept = keyboard->received();
    ASSERT_GE(kept.size(), VirtualKeyboard::keptRequests);
    ASSERT_LE(kept.size(), 2 * VirtualKeyboard::keptRequests);
    const std::size_t first = sent - kept.size();
    for (std::size_t at = 0; at < kept.size(); ++at)
        ASSERT_EQ(kept[at].data, numbered(first + at)) << "request " << first + at;
}

using KeyboardStatusTest = KeyboardFixture;

TEST_F(KeyboardStatusTest, UpTimeAdvancesWithTheClock) {
    KeyboardState state = factoryState();
    state.status.upTimeMillseconds = 1000;
    start(state);
    clock->advance(std::chrono::milliseconds(0x01020304 - 1000));
    EXPECT_EQ(head(ask({0x02, 2}), 6), bytesOf({0x02, 2, 1, 2, 3, 4}));
}

TEST_F(KeyboardStatusTest, UpTimeWrapsLikeAThirtyTwoBitCounter) {
    KeyboardState state = factoryState();
    state.status.upTimeMillseconds = 0xFFFFFFFFu;
    start(state);
    clock->advance(std::chrono::milliseconds(3));
    EXPECT_EQ(head(ask({0x02, 2}), 6), bytesOf({0x02, 2, 0, 0, 0, 2}));
}

TEST_F(KeyboardStatusTest, BatteryLevelsCanChangeWhileRunning) {
    start();
    keyboard->setBatteryLevels(12, 34);
    const Report answer = ask({0x02, 2});
    EXPECT_EQ(answer[6], 12);
    EXPECT_EQ(answer[7], 34);
}

} // namespace
} // namespace ruzedor::vk::testing
