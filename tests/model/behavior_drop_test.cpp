// A drop binds whatever the payload decodes to, so a payload must survive the trip intact and a
// payload that cannot sit on a layer key must be refused rather than bound as something else.
#include "model/behavior/behavior_drop.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/records/macro_room.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

// Decoding checks a payload against these features, so the round-trip kinds below must all be ones
// that the model with product code 1 supports.
const KeyboardFeatures& builtIn() {
    return modelByProductCode(1).features;
}

class DropRoundTrip : public testing::TestWithParam<Behavior> {};

TEST_P(DropRoundTrip, CarriesTheBehaviorUnchanged) {
    EXPECT_EQ(layerKeyDropBehavior(behaviorDragPayload(GetParam()), builtIn()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Behaviors, DropRoundTrip,
                         testing::Values(Behavior(KeyPressBehavior{{0x070004, modifier::leftShift}}),
                                         Behavior(ModTapBehavior{{0x0700E1, 0}, {0x070005, 0x40}}),
                                         Behavior(LayerTapBehavior{7, {0x070028, 0}}),
                                         Behavior(BluetoothBehavior{BluetoothCommand::select, 4}),
                                         Behavior(MouseKeyPressBehavior{MouseEmulationCommand::mb4}),
                                         Behavior(TransparentBehavior{})));

// Starts from an encoded payload so that the size and byte 1 stay as the encoder wrote them, then
// overwrites the id and both parameters. This builds payloads that no Behavior value could
// produce, such as kind id 200.
QByteArray rawPayload(std::uint8_t id, std::uint32_t p1, std::uint32_t p2) {
    QByteArray payload = behaviorDragPayload(UndefinedBehavior{});
    payload[0] = static_cast<char>(id);
    for (int i = 0; i < 4; ++i) {
        // Parameters are stored with the high byte first: p1 = 9 puts 0, 0, 0, 9 into bytes 2 to
        // 5, and p2 fills bytes 6 to 9 the same way.
        payload[2 + i] = static_cast<char>((p1 >> (24 - 8 * i)) & 0xFF);
        payload[6 + i] = static_cast<char>((p2 >> (24 - 8 * i)) & 0xFF);
    }
    return payload;
}

TEST(DropRefusal, RefusesWhatCannotBeBoundToALayerKey) {
    KeyboardFeatures everything;
    // With every support bit set, a refusal must come from another rule: a macro-only kind has no
    // place on a layer, and id 200 names no kind.
    everything.supportedKindIds.set();
    const struct {
        const char* name;
        QByteArray payload;
        const KeyboardFeatures& features;
    } cases[] = {
        {"Truncated", behaviorDragPayload(NoneBehavior{}).left(9), builtIn()},
        {"Empty", QByteArray(), builtIn()},
        {"UnsupportedKind", behaviorDragPayload(BacklightBehavior{}), builtIn()},
        {"MacroOnlyKind", behaviorDragPayload(MacroTapBehavior{}), everything},
        {"UnknownKindId", rawPayload(200, 0, 0), everything},
        {"UnknownBluetoothCommand", rawPayload(2, 9, 0), builtIn()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layerKeyDropBehavior(c.payload, c.features), std::nullopt) << c.name;
    }
}

// The number that fits is the smaller of the steps to add and the steps left: with 31 of 32 used,
// adding 3 gives 1. An empty macro offered 40 steps takes 32.
TEST(MacroRoomTest, CountsStepsAgainstTheCapacity) {
    const struct {
        int used;
        int adding;
        int fitting;
        bool full;
        const char* fill;
    } cases[] = {
        {12, 3, 3, false, "12 / 32"},
        {31, 3, 1, false, "31 / 32"},
        {32, 1, 0, true, "32 / 32"},
        {0, 40, 32, false, "0 / 32"},
    };
    for (const auto& c : cases) {
        MacroInfo macro;
        // Only the number of bindings matters here, so default-constructed ones are enough.
        macro.bindings.resize(static_cast<std::size_t>(c.used));
        const MacroRoom room = macroRoom(macro, 32);
        EXPECT_EQ(room.fitting(c.adding), c.fitting) << c.used;
        EXPECT_EQ(room.isFull(), c.full) << c.used;
        EXPECT_EQ(room.fillText().toStdString(), c.fill);
    }
}

} // namespace
} // namespace ruzedor::model
