// Kind ids are written to the keyboard and to files, and the binding places decide what the
// verification accepts, so both must match the kind table exactly.
#include "behavior_test_printers.h"
#include "model/behavior/behavior.h"
#include "model/behavior/behavior_type.h"

#include <gtest/gtest.h>
#include <set>

namespace ruzedor::model {
namespace {

// Checks each kind in both directions, from kind to id and from id to kind, together with its name
// and the places where it may be bound.
TEST(BehaviorType, IdsNamesAndPlacesFollowTheKindTable) {
    struct Row {
        int id;
        const char* displayName;
        // A kind may be bound on a layer, in a macro or in both. Only Undefined and KeyPress have
        // both flags set, and no row has neither.
        bool onLayer;
        bool inMacro;
    };
    const Row rows[] = {
        {0, "Undefined", true, true},        {1, "Backlight", true, false},
        {2, "Bluetooth", true, false},       {3, "CapsWord", true, false},
        {4, "ExtPower", true, false},        {5, "GraveEscape", true, false},
        {6, "KeyPress", true, true},         {7, "KeyRepeat", true, false},
        {8, "KeyToggle", true, false},       {9, "LayerTap", true, false},
        {10, "Macro", true, false},          {11, "ModTap", true, false},
        {12, "MomentaryLayer", true, false}, {13, "MouseKeyPress", true, false},
        {14, "None", true, false},           {15, "Outputs", true, false},
        {16, "SysReset", true, false},       {17, "BootloaderReset", true, false},
        {18, "RgbUnderglow", true, false},   {19, "StickyKey", true, false},
        {20, "StickyLayer", true, false},    {21, "ToLayer", true, false},
        {22, "ToggleLayer", true, false},    {23, "Transparent", true, false},
        {24, "MacroTap", false, true},       {25, "MacroPress", false, true},
        {26, "MacroRelease", false, true},   {27, "MacroTapTime", false, true},
        {28, "MacroWaitTime", false, true},  {29, "MacroPauseForRelease", false, true},
    };
    // Stops the test if a kind was added or removed without a row here. It also keeps the lookup
    // by id below inside the list.
    ASSERT_EQ(std::size(rows), allBehaviorTypes().size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.displayName);
        // Uses the id as the index, so allBehaviorTypes() has to list the kinds in id order
        // without gaps.
        const BehaviorType kind = allBehaviorTypes()[static_cast<std::size_t>(row.id)];
        EXPECT_EQ(behaviorTypeId(kind), row.id);
        EXPECT_EQ(behaviorTypeFromId(row.id), kind);
        EXPECT_EQ(displayName(kind).toStdString(), row.displayName);
        EXPECT_EQ(isLayerPositionKind(kind), row.onLayer);
        EXPECT_EQ(isMacroBindingKind(kind), row.inMacro);
    }
}

TEST(BehaviorType, IdsOutsideTheTableNameNoKind) {
    // Covers a negative id, the first id after the last row (29) and the largest value a single
    // byte can hold. None of them may be mapped to a kind.
    for (std::int64_t id : {-1LL, 30LL, 255LL}) {
        EXPECT_EQ(behaviorTypeFromId(id), std::nullopt) << id;
    }
}

TEST(BehaviorType, PrintsAsTypeAndValueName) {
    EXPECT_EQ(behaviorTypePrintedName(BehaviorType::macroPauseForRelease).toStdString(),
              "BehaviorType.macroPauseForRelease");
}

// A fresh value has layer, macro and profile number 0 and key strokes with code 0 and no
// modifiers. The macro times are the exception: 30 for the tap time and 15 for the wait time.
TEST(DefaultBehavior, IsTheFreshValueOfTheChosenKind) {
    const std::pair<BehaviorType, Behavior> parameterised[] = {
        {BehaviorType::bluetooth, BluetoothBehavior{BluetoothCommand::clear, 0}},
        {BehaviorType::keyPress, KeyPressBehavior{{0, 0}}},
        {BehaviorType::layerTap, LayerTapBehavior{0, {0, 0}}},
        {BehaviorType::modTap, ModTapBehavior{{0, 0}, {0, 0}}},
        {BehaviorType::macro, MacroBehavior{0}},
        {BehaviorType::toggleLayer, ToggleLayerBehavior{0}},
        {BehaviorType::mouseKeyPress, MouseKeyPressBehavior{MouseEmulationCommand::leftClick}},
        {BehaviorType::outputs, OutputsBehavior{OutputsCommand::toggle}},
        {BehaviorType::macroTapTime, MacroTapTimeBehavior{30}},
        {BehaviorType::macroWaitTime, MacroWaitTimeBehavior{15}},
    };
    for (const auto& [kind, expected] : parameterised) {
        EXPECT_EQ(defaultBehaviorFor(kind), expected) << displayName(kind).toStdString();
    }
    // Goes through the kinds without parameters as well, so a kind that fell through to another
    // kind's default would be caught here.
    for (BehaviorType kind : allBehaviorTypes()) {
        EXPECT_EQ(defaultBehaviorFor(kind).type(), kind) << displayName(kind).toStdString();
    }
}

// A mod-tap fills both slots, the hold key first and the tap key second. A layer-tap's only key
// counts as the first, although it is sent on tap, because its hold part is a layer number.
TEST(BehaviorKeys, FirstAndSecondKeyByKind) {
    const KeyStroke a{0x070004, 0x02};
    const KeyStroke esc{0x070029, 0};
    const struct {
        Behavior behavior;
        // Empty means that the kind has no such key, which differs from a key stroke whose code is
        // 0, as in a fresh key press.
        std::optional<KeyStroke> first;
        std::optional<KeyStroke> second;
    } cases[] = {
        {KeyPressBehavior{a}, a, std::nullopt},
        {KeyToggleBehavior{a}, a, std::nullopt},
        {StickyKeyBehavior{a}, a, std::nullopt},
        {LayerTapBehavior{4, a}, a, std::nullopt},
        {ModTapBehavior{a, esc}, a, esc},
        {MomentaryLayerBehavior{1}, std::nullopt, std::nullopt},
        {UndefinedBehavior{}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behavior.toString().toStdString());
        EXPECT_EQ(firstKey(c.behavior), c.first);
        EXPECT_EQ(secondKey(c.behavior), c.second);
    }
}

} // namespace
} // namespace ruzedor::model
