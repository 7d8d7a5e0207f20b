// Parameter errors and supported kinds drive the verification that rejects or repairs
// bindings before they reach the keyboard.
#include "behavior_test_printers.h"
#include "model/behavior/behavior_checks.h"
#include "model/behavior/behavior_codec.h"
#include "model/keyboard/keyboard_model_registry.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

constexpr KeyStroke keyA{0x070004, 0};
// A usage missing from the key table. It serves in both tests as a key that is set but not usable,
// next to the plainly empty `{0, 0}`.
constexpr KeyStroke unknownKey{0x070000, 0};

// Most limits are tested on both sides: layers and macros run from 0 to 7, bluetooth profiles from
// 0 to 4, and a tap time may reach 10000. Where a kind has two keys, each is spoilt in turn, so a
// check that looks at just one of them fails. `BluetoothCommand::next` with profile 9 is no error,
// because that command takes no profile.
TEST(HasParameterError, FlagsValuesOutsideTheModelLimits) {
    const struct {
        Behavior behavior;
        bool error;
    } cases[] = {
        {KeyPressBehavior{keyA}, false},
        {KeyPressBehavior{{0x070004, 0xFF}}, false},
        // Removed from the JIS legends, but still a valid key.
        {KeyPressBehavior{{0x070031, 0}}, false},
        {KeyPressBehavior{{0, 0}}, true},
        {KeyToggleBehavior{unknownKey}, true},
        {StickyKeyBehavior{unknownKey}, true},
        {ModTapBehavior{keyA, keyA}, false},
        {ModTapBehavior{unknownKey, keyA}, true},
        {ModTapBehavior{keyA, unknownKey}, true},
        {LayerTapBehavior{7, keyA}, false},
        {LayerTapBehavior{8, keyA}, true},
        {LayerTapBehavior{-1, keyA}, true},
        {LayerTapBehavior{0, unknownKey}, true},
        {MomentaryLayerBehavior{8}, true},
        {ToLayerBehavior{7}, false},
        {ToggleLayerBehavior{-1}, true},
        {StickyLayerBehavior{0xFFFFFFFF}, true},
        {MacroBehavior{7}, false},
        {MacroBehavior{8}, true},
        {BluetoothBehavior{BluetoothCommand::select, 4}, false},
        {BluetoothBehavior{BluetoothCommand::select, 5}, true},
        {BluetoothBehavior{BluetoothCommand::disconnect, -1}, true},
        {BluetoothBehavior{BluetoothCommand::next, 9}, false},
        {MacroTapTimeBehavior{10000}, false},
        {MacroTapTimeBehavior{10001}, true},
        {MacroWaitTimeBehavior{0}, false},
        {MacroWaitTimeBehavior{-1}, true},
        {NoneBehavior{}, false},
        {UndefinedBehavior{}, false},
    };
    for (const auto& c : cases) {
        // Names the binding in a failure, since the expectation alone would print just two bools.
        SCOPED_TRACE(c.behavior.toString().toStdString());
        EXPECT_EQ(hasParameterError(c.behavior), c.error);
    }
}

// The looser of the two checks. `LayerTapBehavior{9, keyA}` is complete here, although layer 8
// already counts as a parameter error in the test above. An unknown key counts as missing, and for
// a kind with two keys both have to be there.
TEST(HasRequiredParameters, MissingKeysOnlyNotNumbersOutOfRange) {
    const struct {
        Behavior behavior;
        bool complete;
    } cases[] = {
        {LayerTapBehavior{1, keyA}, true},
        {LayerTapBehavior{1, {0, 0}}, false},
        // Modifiers alone are no key.
        {KeyPressBehavior{{0, 0x02}}, false},
        {KeyToggleBehavior{unknownKey}, false},
        {StickyKeyBehavior{keyA}, true},
        {ModTapBehavior{keyA, {0, 0}}, false},
        {ModTapBehavior{{0, 0}, keyA}, false},
        {ModTapBehavior{keyA, keyA}, true},
        // Out of range, but set: the warning shows and the user may still apply it.
        {LayerTapBehavior{9, keyA}, true},
        {MomentaryLayerBehavior{9}, true},
        {BluetoothBehavior{BluetoothCommand::select, 0}, true},
        {NoneBehavior{}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behavior.toString().toStdString());
        EXPECT_EQ(hasRequiredParameters(c.behavior), c.complete);
    }
}

// Joins decoder and check: the decoder passes numbers through even when the model cannot hold
// them, so rejecting them is left to `hasParameterError`. In `{2, 0, 3, 7}` kind 2 is bluetooth, 3
// is select and 7 is the profile, while the last valid one is 4.
TEST(HasParameterError, DecodedBindingsThatTheModelCannotHold) {
    // A bluetooth select of profile 7 decodes, but the model has five profiles.
    EXPECT_TRUE(hasParameterError(behaviorFromRaw({2, 0, 3, 7})));
    // An unknown key decodes to key 0, which is then an error.
    EXPECT_TRUE(hasParameterError(behaviorFromRaw({6, 0, 0x070000, 0})));
    // Kind 27 is the macro tap time; 10000 is the last accepted value, so the pair fails if the
    // limit moves by one in either direction.
    EXPECT_FALSE(hasParameterError(behaviorFromRaw({27, 0, 10000, 0})));
    EXPECT_TRUE(hasParameterError(behaviorFromRaw({27, 0, 10001, 0})));
}

// Compares the complete list, order included. Of the ids 0 to 29, the built-in model leaves out,
// for example, backlight (1), sticky key (19), sticky layer (20) and the macro-step kinds from 24
// up. A kind added to the model's features has to be entered here at its place by id.
TEST(SupportedKinds, BuiltInModelSupportsTheSeventeenKindsInIdOrder) {
    const std::vector<BehaviorType> expected{
        BehaviorType::undefined,   BehaviorType::bluetooth,      BehaviorType::capsWord,
        BehaviorType::graveEscape, BehaviorType::keyPress,       BehaviorType::keyRepeat,
        BehaviorType::keyToggle,   BehaviorType::layerTap,       BehaviorType::macro,
        BehaviorType::modTap,      BehaviorType::momentaryLayer, BehaviorType::mouseKeyPress,
        BehaviorType::none,        BehaviorType::outputs,        BehaviorType::toLayer,
        BehaviorType::toggleLayer, BehaviorType::transparent,
    };
    EXPECT_EQ(supportedKinds(modelByProductCode(1).features), expected);
}

// The predicate receives kind ids, so any rule can stand in for a model's features. With `id >=
// 24` the result is the six kinds 24 to 29: the list ends with the last known kind, even though
// the predicate would also accept 30.
TEST(SupportedKinds, FollowsThePredicate) {
    const std::vector<BehaviorType> expected{BehaviorType::macroTap,      BehaviorType::macroPress,
                                             BehaviorType::macroRelease,  BehaviorType::macroTapTime,
                                             BehaviorType::macroWaitTime, BehaviorType::macroPauseForRelease};
    EXPECT_EQ(supportedKinds([](int id) { return id >= 24; }), expected);
}

} // namespace
} // namespace ruzedor::model
