// The key action dialog's controls only call these edits; a wrong edit would silently change
// another key, drop modifiers or lose a layer number.
#include "model/behavior/behavior_edits.h"
#include "model/behavior/key_action_kinds.h"
#include "model/keyboard/keyboard_model_registry.h"

#include <functional>
#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

// Two different keys, so an expected value shows which slot an edit has touched.
constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t keyB = 0x070005;

// One edit and its expected result. The name becomes part of the test name, so GoogleTest needs it
// to be unique and made of letters and digits without spaces.
struct EditCase {
    const char* name;
    // A function rather than a finished value, so the edit runs inside the test body and not while
    // the parameter list is being built.
    std::function<Behavior()> edit;
    Behavior expected;
};

class BehaviorEdits : public testing::TestWithParam<EditCase> {};

TEST_P(BehaviorEdits, GiveTheExpectedBehavior) {
    EXPECT_EQ(GetParam().edit(), GetParam().expected);
}

// Edits take a behavior and return the changed one, so each case compares a whole value. That way
// a field that should have stayed the same is checked along with the field that was edited.
INSTANTIATE_TEST_SUITE_P(
    Edits, BehaviorEdits,
    testing::Values(
        EditCase{"NewKindStartsFresh",
                 [] {
                     // Choosing another kind drops the old key and its Ctrl modifier: the result
                     // is an empty mod-tap, not one with keyA carried into a slot.
                     return chooseKind(KeyPressBehavior{{keyA, modifier::leftCtrl}}, BehaviorType::modTap);
                 },
                 ModTapBehavior{}},
        EditCase{"SameKindKeepsTheParameters",
                 [] {
                     // Choosing the kind that is already set must return the value as it is, or
                     // picking the current entry again would clear layer 3 and its key.
                     return chooseKind(LayerTapBehavior{3, {keyA, 0}}, BehaviorType::layerTap);
                 },
                 LayerTapBehavior{3, {keyA, 0}}},
        EditCase{"LeftShiftAndRightAltGive66",
                 [] {
                     // Modifiers are bits in one mask: left Shift is 2 and right Alt is 64, so
                     // both together give 66.
                     const Behavior shifted =
                         withModifier(KeyPressBehavior{{keyA, 0}}, KeySlot::first, modifier::leftShift, true);
                     // The second edit works on the result of the first, which shows that setting
                     // a bit keeps the bits already set instead of replacing the mask.
                     return withModifier(shifted, KeySlot::first, modifier::rightAlt, true);
                 },
                 KeyPressBehavior{{keyA, 66}}},
        EditCase{
            "UncheckingClearsOnlyThatBit",
            [] {
                // Takes 2 out of 66 and leaves 64, the right Alt bit. Clearing the whole mask
                // would give 0 and fail.
                return withModifier(KeyPressBehavior{{keyA, 66}}, KeySlot::first, modifier::leftShift, false);
            },
            KeyPressBehavior{{keyA, modifier::rightAlt}}},
        EditCase{"KeyCodeKeepsModifiers",
                 [] {
                     // The modifiers belong to the same key stroke as the key code, so replacing
                     // the code must copy the mask 0x12 across.
                     return withKeyCode(KeyToggleBehavior{{keyA, 0x12}}, KeySlot::first, keyB);
                 },
                 KeyToggleBehavior{{keyB, 0x12}}},
        EditCase{"TapSlotEditsTheTapKeyOnly",
                 [] {
                     // In a mod-tap the first slot is the hold key and the second is the tap key.
                     // Both start as keyA with different modifiers, so an edit in the wrong slot
                     // or a swapped mask shows up in the result.
                     return withKeyCode(ModTapBehavior{{keyA, 1}, {keyA, 2}}, KeySlot::second, keyB);
                 },
                 ModTapBehavior{{keyA, 1}, {keyB, 2}}},
        EditCase{"HoldSlotModifiersLeaveTheTapKey",
                 [] {
                     // The mirror of the case above: a modifier set on the hold slot must not
                     // reach the tap key, whose mask stays 0.
                     return withModifier(ModTapBehavior{{keyA, 0}, {keyB, 0}}, KeySlot::first,
                                         modifier::leftGui, true);
                 },
                 ModTapBehavior{{keyA, modifier::leftGui}, {keyB, 0}}},
        EditCase{"LayerTapNumberKeepsTheKey",
                 [] {
                     // For a layer-tap the number is the layer. It goes from 0 to 5 while the key
                     // and its modifier mask 4 stay.
                     return withNumber(LayerTapBehavior{0, {keyA, 4}}, 5);
                 },
                 LayerTapBehavior{5, {keyA, 4}}},
        EditCase{"MacroNumber", [] { return withNumber(MacroBehavior{1}, 7); }, MacroBehavior{7}},
        EditCase{"SecondKeySlotOnAKeyPressChangesNothing",
                 [] {
                     // A key press has one key only. A request for the second slot returns the
                     // value unchanged and must not fall back to overwriting the first key.
                     return withKeyCode(KeyPressBehavior{{keyA, 0}}, KeySlot::second, keyB);
                 },
                 KeyPressBehavior{{keyA, 0}}},
        EditCase{"NumberOnAKeyPressChangesNothing",
                 [] {
                     // A kind without a number ignores the edit, so callers need not check the
                     // kind first.
                     return withNumber(KeyPressBehavior{{keyA, 0}}, 3);
                 },
                 KeyPressBehavior{{keyA, 0}}},
        EditCase{"NewBluetoothCommandStartsAtProfile0",
                 [] {
                     // Profile 3 was chosen for the select command. Carrying it over would make
                     // the new disconnect command act on that profile, so the number goes back to
                     // 0.
                     return withBluetoothCommand(BluetoothBehavior{BluetoothCommand::select, 3},
                                                 BluetoothCommand::disconnect);
                 },
                 BluetoothBehavior{BluetoothCommand::disconnect, 0}},
        EditCase{"SameBluetoothCommandKeepsTheProfile",
                 [] {
                     // Choosing the current command again is no change, so profile 3 survives,
                     // just as choosing the same kind keeps its parameters.
                     return withBluetoothCommand(BluetoothBehavior{BluetoothCommand::select, 3},
                                                 BluetoothCommand::select);
                 },
                 BluetoothBehavior{BluetoothCommand::select, 3}},
        EditCase{"ProfileKeepsTheCommand",
                 [] {
                     // For a Bluetooth behavior the number means the profile, so the edit writes 4
                     // there and leaves the command alone.
                     return withNumber(BluetoothBehavior{BluetoothCommand::select, 0}, 4);
                 },
                 BluetoothBehavior{BluetoothCommand::select, 4}},
        EditCase{"OutputsCommand", [] { return withOutputsCommand(OutputsBehavior{}, OutputsCommand::ble); },
                 OutputsBehavior{OutputsCommand::ble}},
        EditCase{"MouseButton",
                 [] { return withMouseButton(MouseKeyPressBehavior{}, MouseEmulationCommand::mb5); },
                 MouseKeyPressBehavior{MouseEmulationCommand::mb5}},
        EditCase{"SliderTimeIsCutToWholeMilliseconds",
                 [] { return withMilliseconds(MacroWaitTimeBehavior{}, 1234.9); },
                 MacroWaitTimeBehavior{1234}}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// Whether a Bluetooth behavior has a number depends on its command, not on its kind: disconnect
// reports its profile 2, while next reports none although its profile field holds 0.
TEST(BehaviorNumbers, OnlyProfileCommandsHaveAProfile) {
    EXPECT_EQ(numberOf(BluetoothBehavior{BluetoothCommand::disconnect, 2}), 2);
    EXPECT_EQ(numberOf(BluetoothBehavior{BluetoothCommand::next, 0}), std::nullopt);
    EXPECT_EQ(numberOf(ToggleLayerBehavior{6}), 6);
    // Writing follows the same rule as reading: the 3 is dropped, so no hidden profile number ends
    // up in a command that does not use one.
    EXPECT_EQ(withNumber(BluetoothBehavior{BluetoothCommand::next, 0}, 3),
              Behavior(BluetoothBehavior{BluetoothCommand::next, 0}));
}

// Keeps the order of the kinds, so comparing the lists checks the sorting as well as the contents.
QStringList names(const std::vector<BehaviorType>& kinds) {
    QStringList list;
    for (const BehaviorType kind : kinds) {
        list << displayName(kind);
    }
    return list;
}

// Character codes put capitals before small letters, so "ToLayer" comes before "ToggleLayer": L is
// 76 and g is 103. A sort that ignored case would swap them. Undefined is not offered, although it
// counts as a layer kind.
TEST(OfferedKinds, LayerModeSortsTheSupportedLayerKindsByCharacterCode) {
    const QStringList expected{
        QStringLiteral("Bluetooth"),      QStringLiteral("CapsWord"),      QStringLiteral("GraveEscape"),
        QStringLiteral("KeyPress"),       QStringLiteral("KeyRepeat"),     QStringLiteral("KeyToggle"),
        QStringLiteral("LayerTap"),       QStringLiteral("Macro"),         QStringLiteral("ModTap"),
        QStringLiteral("MomentaryLayer"), QStringLiteral("MouseKeyPress"), QStringLiteral("None"),
        QStringLiteral("Outputs"),        QStringLiteral("ToLayer"),       QStringLiteral("ToggleLayer"),
        QStringLiteral("Transparent")};
    EXPECT_EQ(names(offeredKinds(KeyActionMode::layer, modelByProductCode(1).features)), expected);
}

// The model supports many layer kinds, yet in macro mode only KeyPress is left.
TEST(OfferedKinds, MacroModeOffersKeyPressOnly) {
    EXPECT_EQ(names(offeredKinds(KeyActionMode::macro, modelByProductCode(1).features)),
              QStringList{QStringLiteral("KeyPress")});
}

// All support bits are set, so the mode is the only thing that can keep layer kinds out.
TEST(OfferedKinds, MacroModeNeverOffersLayerKindsEvenWhenSupported) {
    KeyboardFeatures everything;
    everything.supportedKindIds.set();
    for (const BehaviorType kind : offeredKinds(KeyActionMode::macro, everything)) {
        EXPECT_TRUE(isMacroBindingKind(kind)) << displayName(kind).toStdString();
        // Needs its own check because isMacroBindingKind also accepts undefined, so the line above
        // would let it through.
        EXPECT_NE(kind, BehaviorType::undefined);
    }
}

// The layout decides which parameter controls a kind needs. Several kinds share one, as keyPress
// and stickyKey do, and kinds without parameters such as capsWord give none.
TEST(ParameterLayouts, FollowTheKind) {
    const std::pair<BehaviorType, ParameterLayout> cases[] = {
        {BehaviorType::keyPress, ParameterLayout::key},
        {BehaviorType::stickyKey, ParameterLayout::key},
        {BehaviorType::modTap, ParameterLayout::modTap},
        {BehaviorType::layerTap, ParameterLayout::layerTap},
        {BehaviorType::toggleLayer, ParameterLayout::layerNumber},
        {BehaviorType::macro, ParameterLayout::macroNumber},
        {BehaviorType::bluetooth, ParameterLayout::bluetooth},
        {BehaviorType::outputs, ParameterLayout::outputs},
        {BehaviorType::mouseKeyPress, ParameterLayout::mouseButton},
        {BehaviorType::macroWaitTime, ParameterLayout::time},
        {BehaviorType::undefined, ParameterLayout::none},
        {BehaviorType::capsWord, ParameterLayout::none},
        {BehaviorType::macroTap, ParameterLayout::none},
    };
    for (const auto& [kind, layout] : cases) {
        EXPECT_EQ(parameterLayoutFor(kind), layout) << displayName(kind).toStdString();
    }
}

TEST(KeySuggestions, MatchPartOfTheDescriptionIgnoringCase) {
    const HidKeyTable& table =
        keyTableFor(model::AppKeyboardLanguage::us, model::AppKeyboardPlatform::windows);
    const std::vector<HidKey> found = keySuggestions(table, QStringLiteral("LEFT SHIFT"));
    // An empty result would let the loop below pass without checking a single entry, so the test
    // stops here.
    ASSERT_FALSE(found.empty());
    for (const HidKey& entry : found) {
        EXPECT_TRUE(entry.description.contains(QStringLiteral("left shift"), Qt::CaseInsensitive));
    }
    // An empty search text filters nothing out: the full table comes back, compared here by size.
    EXPECT_EQ(keySuggestions(table, {}).size(), table.size());
    EXPECT_TRUE(keySuggestions(table, QStringLiteral("no key is called this")).empty());
}

TEST(KeySuggestions, RankTheKeysOwnNameFirst) {
    const HidKeyTable& table =
        keyTableFor(model::AppKeyboardLanguage::us, model::AppKeyboardPlatform::windows);
    // Returns the symbols in the order of the suggestions, since the rank is what this test
    // checks. The same symbol can appear more than once, as Enter does.
    const auto symbols = [&table](const char* text) {
        QStringList found;
        for (const HidKey& entry : keySuggestions(table, QString::fromLatin1(text))) {
            found << entry.symbol;
        }
        return found;
    };
    // "5 and % [Percent]" holds "ent" inside a word; both Enter keys start with it.
    const QStringList ent = symbols("ent");
    // Guards the index reads below, which would run past the end of a shorter list.
    ASSERT_GE(ent.size(), 3);
    EXPECT_EQ(ent[0], QStringLiteral("Enter"));
    EXPECT_EQ(ent[1], QStringLiteral("Enter"));
    // indexOf gives -1 for a missing symbol, so this also fails when "5" is not found at all: 0 is
    // not less than -1.
    EXPECT_LT(ent.indexOf(QStringLiteral("Enter")), ent.indexOf(QStringLiteral("5")));
    // A description word that starts with the text ("Return (Enter)") beats the text inside a
    // word ("6 and ^ [Caret]"), which comes first in the table.
    EXPECT_EQ(symbols("ret"), (QStringList{QStringLiteral("Enter"), QStringLiteral("6")}));
}

} // namespace
} // namespace ruzedor::model
