// The wire form is what the keyboard stores: every kind must survive the round trip, and the
// decoder must turn anything it does not know into something harmless.
#include "base/log.h"
#include "behavior_test_printers.h"
#include "model/behavior/behavior_codec.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

// The upper half is the HID usage page, 0x07 for keyboard keys and 0x0C for consumer controls, and
// the lower half is the usage within it. The top byte of the 32-bit parameter stays free for
// modifiers.
constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t keyEsc = 0x070029;
constexpr std::uint32_t volumeUp = 0x0C00E9;

// A pair that has to hold in both directions; a raw form that loses something when decoded belongs
// in `DecodeCase`.
struct WireCase {
    Behavior behavior;
    BehaviorRaw raw;
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter; without it the
// value would be shown as raw bytes.
void PrintTo(const WireCase& c, std::ostream* os) {
    *os << c.raw.toString().toStdString();
}

class BehaviorWireForm : public testing::TestWithParam<WireCase> {};

// Checked against fixed numbers instead of by a round trip, because an encoder and a decoder with
// the same mistake would still agree with each other. Stored keymaps depend on these numbers.
TEST_P(BehaviorWireForm, EncodesToTheTableParameters) {
    EXPECT_EQ(toRaw(GetParam().behavior), GetParam().raw);
}

// The opposite direction on the same table, so a row added there is tested both ways.
TEST_P(BehaviorWireForm, DecodesBackToTheSameValue) {
    EXPECT_EQ(behaviorFromRaw(GetParam().raw), GetParam().behavior);
}

// One value of every kind, with parameters that differ from the fresh value where it has any.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, BehaviorWireForm,
    testing::Values(
        WireCase{UndefinedBehavior{}, {0, 0, 0, 0}}, WireCase{BacklightBehavior{}, {1, 0, 0, 0}},
        WireCase{BluetoothBehavior{BluetoothCommand::select, 4}, {2, 0, 3, 4}},
        WireCase{BluetoothBehavior{BluetoothCommand::disconnect, 2}, {2, 0, 5, 2}},
        WireCase{BluetoothBehavior{BluetoothCommand::clearAll, 0}, {2, 0, 4, 0}},
        WireCase{CapsWordBehavior{}, {3, 0, 0, 0}}, WireCase{ExtPowerBehavior{}, {4, 0, 0, 0}},
        WireCase{GraveEscapeBehavior{}, {5, 0, 0, 0}},
        WireCase{KeyPressBehavior{{0x070033, 0x02}}, {6, 0, 0x02070033, 0}},
        WireCase{KeyPressBehavior{{volumeUp, 0}}, {6, 0, volumeUp, 0}},
        WireCase{KeyRepeatBehavior{}, {7, 0, 0, 0}},
        WireCase{KeyToggleBehavior{{keyA, 0x81}}, {8, 0, 0x81070004, 0}},
        WireCase{LayerTapBehavior{3, {keyA, 0}}, {9, 0, 3, keyA}}, WireCase{MacroBehavior{7}, {10, 0, 7, 0}},
        WireCase{ModTapBehavior{{0x0700E0, 0x10}, {keyEsc, 0}}, {11, 0, 0x100700E0, keyEsc}},
        WireCase{MomentaryLayerBehavior{5}, {12, 0, 5, 0}},
        WireCase{MouseKeyPressBehavior{MouseEmulationCommand::mb5}, {13, 0, 16, 0}},
        WireCase{MouseKeyPressBehavior{MouseEmulationCommand::middleClick}, {13, 0, 4, 0}},
        WireCase{NoneBehavior{}, {14, 0, 0, 0}},
        WireCase{OutputsBehavior{OutputsCommand::ble}, {15, 0, 2, 0}},
        WireCase{SysResetBehavior{}, {16, 0, 0, 0}}, WireCase{BootloaderResetBehavior{}, {17, 0, 0, 0}},
        WireCase{RgbUnderglowBehavior{}, {18, 0, 0, 0}},
        WireCase{StickyKeyBehavior{{0x0700E1, 0}}, {19, 0, 0x0700E1, 0}},
        WireCase{StickyLayerBehavior{2}, {20, 0, 2, 0}}, WireCase{ToLayerBehavior{6}, {21, 0, 6, 0}},
        WireCase{ToggleLayerBehavior{1}, {22, 0, 1, 0}}, WireCase{TransparentBehavior{}, {23, 0, 0, 0}},
        WireCase{MacroTapBehavior{}, {24, 0, 0, 0}}, WireCase{MacroPressBehavior{}, {25, 0, 0, 0}},
        WireCase{MacroReleaseBehavior{}, {26, 0, 0, 0}}, WireCase{MacroTapTimeBehavior{250}, {27, 0, 250, 0}},
        WireCase{MacroWaitTimeBehavior{0}, {28, 0, 0, 0}},
        WireCase{MacroPauseForReleaseBehavior{}, {29, 0, 0, 0}},
        // Numbers beyond the model's limits still travel unchanged.
        WireCase{ToLayerBehavior{0xFFFFFFFF}, {21, 0, 0xFFFFFFFF, 0}}));

struct DecodeCase {
    const char* name;
    BehaviorRaw raw;
    Behavior expected;
    // What the decoded value encodes to. It differs from `raw` where something was dropped; `{}`
    // is the all-zero form of the undefined kind.
    BehaviorRaw reencoded;
};

// Shows where the decoder gives up and where it just trims. An unknown kind or command makes the
// whole binding undefined: `{30, 5, 1, 1}` re-encodes as all zeros. Mouse buttons are single bits,
// so 3 means two at once and is refused too. Surplus data is cut off while the binding survives:
// `{2, 0, 1, 9}` becomes `{2, 0, 1, 0}`. A profile that is merely too high is kept, as in `{2, 0,
// 3, 7}`.
TEST(BehaviorDecoding, DropsWhatTheWireFormCannotExpress) {
    const DecodeCase cases[] = {
        {"kind id past the table", {30, 5, 1, 1}, UndefinedBehavior{}, {}},
        {"kind id 255", {255, 0, 0, 0}, UndefinedBehavior{}, {}},
        {"two mouse buttons at once", {13, 0, 3, 0}, UndefinedBehavior{}, {}},
        {"no mouse button", {13, 0, 0, 0}, UndefinedBehavior{}, {}},
        {"unknown bluetooth command", {2, 0, 6, 1}, UndefinedBehavior{}, {}},
        {"unknown outputs command", {15, 0, 3, 0}, UndefinedBehavior{}, {}},
        {"profile of a command without one",
         {2, 0, 1, 9},
         BluetoothBehavior{BluetoothCommand::next, 0},
         {2, 0, 1, 0}},
        {"reserved byte", {6, 0x7F, keyA, 0}, KeyPressBehavior{{keyA, 0}}, {6, 0, keyA, 0}},
        {"parameters of a parameterless kind", {23, 1, 5, 6}, TransparentBehavior{}, {23, 0, 0, 0}},
        {"second parameter of a key press", {6, 0, keyA, 77}, KeyPressBehavior{{keyA, 0}}, {6, 0, keyA, 0}},
        {"select of a profile the model lacks",
         {2, 0, 3, 7},
         BluetoothBehavior{BluetoothCommand::select, 7},
         {2, 0, 3, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Behavior decoded = behaviorFromRaw(c.raw);
        EXPECT_EQ(decoded, c.expected);
        EXPECT_EQ(toRaw(decoded), c.reencoded);
    }
}

// Equality follows the wire form: `next` with profile 3 equals `next` with 0, since both encode
// alike, whereas for `select` the profile decides. The last line shows the encoder dropping the
// profile, so `clear` with 3 writes 0.
TEST(BehaviorDecoding, BluetoothProfileMattersOnlyForCommandsThatTakeOne) {
    EXPECT_EQ(Behavior(BluetoothBehavior{BluetoothCommand::next, 3}),
              Behavior(BluetoothBehavior{BluetoothCommand::next, 0}));
    EXPECT_NE(Behavior(BluetoothBehavior{BluetoothCommand::select, 3}),
              Behavior(BluetoothBehavior{BluetoothCommand::select, 0}));
    EXPECT_EQ(toRaw(BluetoothBehavior{BluetoothCommand::clear, 3}), (BehaviorRaw{2, 0, 0, 0}));
}

struct UnknownKeyCase {
    const char* name;
    BehaviorRaw raw;
    Behavior expected;
    // The message gives the usage in decimal: 0x070000 is 458752.
    const char* logLine;
    // What unknownKeyUsages finds: the usages as stored, which the decoded behavior has lost.
    std::vector<std::uint32_t> unknown;
};

// Just the unknown key is lost; the rest of the binding stays, such as layer 2 of the layer tap or
// the known hold key of the mod tap. Modifiers are stripped before the lookup, so 0x05070000 is
// reported as 0x070000. Since the decoded key is 0, `unknownKeyUsages` has to work from the raw
// form to recover the original usage.
TEST(BehaviorDecoding, UnknownKeyBecomesKeyZeroAndIsLogged) {
    const UnknownKeyCase cases[] = {
        {"key press", {6, 0, 0x070000, 0}, KeyPressBehavior{}, "Unknown keycode: 458752", {0x070000}},
        {"a usage past the table",
         {6, 0, 0x07FFFF, 0},
         KeyPressBehavior{},
         "Unknown keycode: 524287",
         {0x07FFFF}},
        {"modifiers are not part of the logged usage",
         {8, 0, 0x05070000, 0},
         KeyToggleBehavior{},
         "Unknown keycode: 458752",
         {0x070000}},
        {"layer tap key is the second parameter",
         {9, 0, 2, 0x070001},
         LayerTapBehavior{2, {}},
         "Unknown keycode: 458753",
         {0x070001}},
        {"mod tap keeps the known key",
         {11, 0, 0x0700E0, 0x0C0001},
         ModTapBehavior{{0x0700E0, 0}, {}},
         "Unknown keycode: 786433",
         {0x0C0001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop and before the decoding, so each case counts its own records
        // alone.
        logging::ScopedLogCapture capture;
        EXPECT_EQ(behaviorFromRaw(c.raw), c.expected);
        const auto records = capture.records();
        // An assertion that stops the test, because the lines below index the first record.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].level, logging::Level::error);
        EXPECT_EQ(records[0].message.toStdString(), c.logLine);
        EXPECT_EQ(unknownKeyUsages(c.raw), c.unknown);
    }
}

TEST(BehaviorDecoding, KnownKeysLogNothing) {
    logging::ScopedLogCapture capture;
    // The first parameter splits into modifiers 0x02 and usage 0x0700E1; the second is a consumer
    // usage without modifiers. Both keys are known, so nothing may be logged.
    const BehaviorRaw modTap{11, 0, 0x020700E1, volumeUp};
    EXPECT_EQ(behaviorFromRaw(modTap), Behavior(ModTapBehavior{{0x0700E1, 0x02}, {volumeUp, 0}}));
    EXPECT_TRUE(capture.records().empty());
    // Numbers that are no key (a layer, a macro) are never taken for unknown keys.
    for (const BehaviorRaw& raw :
         {modTap, BehaviorRaw{9, 0, 0x07FFFF, 0x070004}, BehaviorRaw{10, 0, 0x07FFFF, 0}}) {
        // 0x07FFFF would be an unknown usage if it were a key, but here it stands where kind 9 has
        // its layer and kind 10 its macro number. Which parameters hold keys therefore depends on
        // the kind, not on how the number looks.
        EXPECT_EQ(unknownKeyUsages(raw), std::vector<std::uint32_t>{}) << int(raw.id);
    }
}

// 0x02070033 splits into modifier byte 0x02 and usage 0x070033. The lookup has to leave the
// modifiers out, yet the result must still carry them, or the binding would lose its shift.
TEST(BehaviorDecoding, ColonEntryDecodesToItsUsageWithShift) {
    // The table's one entry with a modifier in its code is found by its usage only.
    EXPECT_EQ(decodeKeyParameter(0x02070033), (KeyStroke{0x070033, 0x02}));
}

} // namespace
} // namespace ruzedor::model
