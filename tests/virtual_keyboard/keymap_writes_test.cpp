// Writes to the working keymap and device settings, sent as hand-written requests.
#include "keyboard_fixture.h"
#include "virtual_keyboard/factory_keymap.h"

namespace ruzedor::vk::testing {
namespace {

using model::BehaviorRaw;

// Sends raw write requests and checks the result twice, by reading it back through the matching
// get command and by looking at the keyboard's own state. Layer and macro chunks share one form:
// command, layer or macro number, offset and count, followed by ten-byte records of id, reserved
// byte and two big-endian 32-bit parameters. Writes change the working keymap, while the stored
// keymap stays as it was until a save. Macro settings and device settings have their own fixed
// byte positions.
class KeymapWriteTest : public KeyboardFixture {
protected:
    // Each test gets a fresh factory keyboard, so writes made in one test cannot be seen in
    // another.
    void SetUp() override { start(); }
};

TEST_F(KeymapWriteTest, SetLayerStoresBigEndianParametersAndTheReservedByte) {
    // A key press with parameter1 bytes 1, 2, 3, 4; a layer-tap carrying reserved 7, layer 3 and key A.
    const Report answer = ask({0x21, 3, 10, 2, 6, 0, 1, 2, 3, 4, 0, 0, 0, 0, 9, 7, 0, 0, 0, 3, 0, 7, 0, 4});
    EXPECT_EQ(head(answer, 2), bytesOf({0x21, 0}));

    const model::Keymap working = keyboard->workingKeymap();
    EXPECT_EQ(working.layerMap.at(3).at(10), (BehaviorRaw{6, 0, 0x01020304, 0}));
    // The second record starts at byte 14, after four header bytes and one ten-byte record. Its
    // reserved 7 must survive, and 0, 7, 0, 4 becomes 0x070004.
    EXPECT_EQ(working.layerMap.at(3).at(11), (BehaviorRaw{9, 7, 3, 0x070004}));
    EXPECT_EQ(keyboard->storedKeymap(), factoryKeymap()) << "a write reaches the flash only when saved";
}

TEST_F(KeymapWriteTest, GetLayerReturnsTheRecordBytesAsWritten) {
    const Report request = reportOf(
        {0x21, 5, 40, 2, 6, 0, 0x02, 0x07, 0, 0x33, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0xE1, 0, 7, 0, 0x29});
    ask(request);
    const Report answer = ask({0x20, 5, 40, 2});
    // Two records of ten bytes follow the header, so the range 4 to 24 covers them exactly.
    EXPECT_EQ(head(answer, 4), bytesOf({0x20, 5, 40, 2}));
    EXPECT_EQ(std::vector<int>(answer.begin() + 4, answer.begin() + 24),
              std::vector<int>(request.begin() + 4, request.begin() + 24));
}

TEST_F(KeymapWriteTest, WholeLayerRoundTripsInChunksOfSix) {
    const int layer = 6;
    std::vector<BehaviorRaw> written;
    for (std::uint32_t i = 0; i < 108; ++i) {
        written.push_back(
            BehaviorRaw{static_cast<std::uint8_t>(i % 24), 0, 0x07000000u + i, 0xA0000000u + i});
    }
    // Six records take 4 + 6 * 10 = 64 bytes, and 108 positions make 18 full chunks with no
    // partial one at the end.
    for (int offset = 0; offset < 108; offset += 6) {
        Report request = reportOf({0x21, layer, offset, 6});
        for (int slot = 0; slot < 6; ++slot) {
            putRecord(request, static_cast<std::size_t>(slot),
                      written[static_cast<std::size_t>(offset + slot)]);
        }
        EXPECT_EQ(ask(request)[0], 0x21);
    }
    std::vector<BehaviorRaw> read;
    for (int offset = 0; offset < 108; offset += 6) {
        const Report answer = ask({0x20, layer, offset, 6});
        ASSERT_EQ(head(answer, 4), bytesOf({0x20, layer, offset, 6}));
        for (std::size_t slot = 0; slot < 6; ++slot) {
            read.push_back(recordAt(answer, slot));
        }
    }
    EXPECT_EQ(read, written);
    EXPECT_EQ(keyboard->workingKeymap().layerMap.at(layer), written);
}

TEST_F(KeymapWriteTest, MacroConfigDecidesHowManySlotsAreSteps) {
    // Three steps with tap 300 ms (0x012C) and wait 100 ms (0x0064), then the steps at offset 0.
    EXPECT_EQ(head(ask({0x31, 2, 3, 0x01, 0x2C, 0x00, 0x64}), 2), bytesOf({0x31, 0}));
    ask({0x33, 2, 0, 3, 6, 0, 0, 7, 0, 4, 0, 0, 0, 0, 6, 0, 0,
         7,    0, 5, 0, 0, 0, 0, 6, 0, 0, 7, 0, 6, 0, 0, 0, 0});
    EXPECT_EQ(head(ask({0x30, 2}), 7), bytesOf({0x30, 2, 3, 0x01, 0x2C, 0x00, 0x64}));

    model::MacroInfo macro = keyboard->workingKeymap().macroMap.at(2);
    EXPECT_EQ(macro.config, (model::MacroConfig{3, 300, 100}));
    // The bindings contain just the configured number of steps, so the count of 3 has to be set
    // for all three records to appear here.
    EXPECT_EQ(macro.bindings,
              (std::vector<BehaviorRaw>{{6, 0, 0x070004, 0}, {6, 0, 0x070005, 0}, {6, 0, 0x070006, 0}}));

    // Shrinking the count hides the last step; growing it again shows the slot unchanged.
    ask({0x31, 2, 2, 0x01, 0x2C, 0x00, 0x64});
    EXPECT_EQ(keyboard->workingKeymap().macroMap.at(2).bindings.size(), 2U);
    ask({0x31, 2, 3, 0x01, 0x2C, 0x00, 0x64});
    // The count was lowered and raised without sending the steps again, so finding the third one
    // proves that its slot was kept.
    EXPECT_EQ(keyboard->workingKeymap().macroMap.at(2).bindings.at(2), (BehaviorRaw{6, 0, 0x070006, 0}));
}

// A macro has 32 slots, so offset 30 with count 2 ends exactly at the limit, 30 + 2 = 32. The
// second record is not spelled out in the request.
TEST_F(KeymapWriteTest, MacroChunkFitsTheLastSlots) {
    EXPECT_EQ(head(ask({0x33, 4, 30, 2, 6, 0, 0, 7, 0, 0x28}), 2), bytesOf({0x33, 0}));
    EXPECT_EQ(recordAt(ask({0x32, 4, 30, 2}), 0), (BehaviorRaw{6, 0, 0x070028, 0}));
}

struct DeviceConfigCase {
    std::string name;
    std::vector<int> request;
    model::DeviceConfig expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const DeviceConfigCase& value, std::ostream* out) {
    *out << value.name;
}

class DeviceConfigWriteTest : public KeyboardFixture,
                              public ::testing::WithParamInterface<DeviceConfigCase> {};

TEST_P(DeviceConfigWriteTest, SetDeviceConfigAppliesAtOnce) {
    start();
    Report request{};
    std::copy(GetParam().request.begin(), GetParam().request.end(), request.begin());
    EXPECT_EQ(head(ask(request), 2), bytesOf({0x51, 0}));
    EXPECT_EQ(keyboard->deviceConfig(), GetParam().expected);

    const model::DeviceConfig expected = GetParam().expected;
    const Report answer = ask({0x50, 0});
    EXPECT_EQ(head(answer, 2), bytesOf({0x50, 0}));
    // Both times sit at bytes 2 to 9 in the request and in the answer, so they can be compared
    // directly without decoding.
    EXPECT_EQ(std::vector<int>(answer.begin() + 2, answer.begin() + 10),
              std::vector<int>(request.begin() + 2, request.begin() + 10));
    // The flag is left out of the byte comparison because it is normalized: a written 7 is read
    // back as 1.
    EXPECT_EQ(answer[10], expected.sleepEnabled ? 1 : 0);
}

// Times are big-endian milliseconds: 0x1388 is 5000 and 0x000493E0 is 300000. The full-width case
// uses 0xFFFFFFFF and 0x80000001, which would turn negative if they passed through a signed 32-bit
// integer.
INSTANTIATE_TEST_SUITE_P(Values, DeviceConfigWriteTest,
                         ::testing::Values(
                             // 5000 ms idle, 300000 ms sleep, sleep off.
                             DeviceConfigCase{"sleepOff",
                                              {0x51, 0, 0, 0, 0x13, 0x88, 0, 0x04, 0x93, 0xE0, 0},
                                              {5000, 300000, false}},
                             // Any non-zero flag means on.
                             DeviceConfigCase{"flagSevenIsOn",
                                              {0x51, 0, 0, 0, 0xEA, 0x60, 0, 0x6D, 0xDD, 0x00, 7},
                                              {60000, 7200000, true}},
                             DeviceConfigCase{"fullWidthTimes",
                                              {0x51, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 1, 1},
                                              {4294967295LL, 2147483649LL, true}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace ruzedor::vk::testing
