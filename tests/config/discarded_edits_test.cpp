// What the Discards of the command bars count, and the one undo that takes each of them back.
#include "app_state_fixture.h"
#include "config/edits/edit_counts.h"
#include "model/behavior/behavior_codec.h"
#include "virtual_keyboard/faults.h"

namespace ruzedor::config::testing {
namespace {

using model::BehaviorRaw;

// Goes through the codec's toRaw, so equal usages give equal records and only the numbers in a
// list decide what counts as the same step.
BehaviorRaw keyPress(std::uint32_t usage) {
    return model::toRaw(model::KeyPressBehavior{{usage, 0}});
}

std::vector<BehaviorRaw> keyPresses(std::initializer_list<std::uint32_t> usages) {
    std::vector<BehaviorRaw> steps;
    for (const std::uint32_t usage : usages)
        steps.push_back(keyPress(usage));
    return steps;
}

TEST(ChangedStepCount, CountsStepsAddedRemovedAndChangedNotTheOnesThatMoved) {
    struct Case {
        const char* name;
        std::vector<BehaviorRaw> before;
        std::vector<BehaviorRaw> after;
        int expected;
    };
    // The removal and insertion cases rule out a comparison position by position. From 4, 5, 6 to
    // 4, 9, 5, 6 that would find 5 against 9, 6 against 5 and one step too many, so 3, while only
    // one step was added. A swap counts 2, because at most one of the two steps can be seen as
    // having stayed.
    const Case cases[] = {
        {"same", keyPresses({4, 5, 6}), keyPresses({4, 5, 6}), 0},
        {"from nothing", {}, keyPresses({4, 5, 6}), 3},
        {"all removed", keyPresses({4, 5}), {}, 2},
        {"first removed", keyPresses({4, 5, 6, 7, 8}), keyPresses({5, 6, 7, 8}), 1},
        {"one inserted in the middle", keyPresses({4, 5, 6}), keyPresses({4, 9, 5, 6}), 1},
        {"one changed", keyPresses({4, 5, 6}), keyPresses({4, 9, 6}), 1},
        {"swapped", keyPresses({4, 5}), keyPresses({5, 4}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(changedStepCount(c.before, c.after), c.expected);
        // The count must not depend on direction: a step added one way is a step removed the other
        // way.
        EXPECT_EQ(changedStepCount(c.after, c.before), c.expected);
    }
}

class DiscardedEditsTest : public AppStateTest {
protected:
    // Loads before any test body runs, so each test starts from a loaded configuration without
    // edits.
    DiscardedEditsTest() { loadFromKeyboard(); }

    DiscardedEdits& discarded() { return controller().discardedEdits(); }
    // Empties macro 0 and adds `count` key presses to it.
    void typeIntoMacro0(int count) {
        // Index 0 is removed again and again because the remaining steps move down after each
        // removal.
        while (!macros().macro(0).bindings.empty())
            macros().removeBinding(0, 0);
        // The modulo keeps the usages between 0x070004 and 0x07001D. With a count of 27 the last
        // step has number 26 and wraps round to 0x070004.
        for (int step = 0; step < count; ++step)
            macros().addBinding(
                0, model::KeyPressBehavior{{0x070004u + static_cast<std::uint32_t>(step % 26), 0}});
    }
};

TEST_F(DiscardedEditsTest, CountsKeysMacroStepsTimesAndSettingsEachTheirOwnWay) {
    // The number of loaded steps is also the index of the first step added below, which the
    // removals at the end rely on.
    const std::size_t loadedSteps = macros().macro(0).bindings.size();
    layers().setKeyBehavior({0, 1}, model::NoneBehavior{});
    layers().setKeyBehavior({0, 1}, model::TransparentBehavior{});
    layers().setKeyBehavior({3, 1}, model::NoneBehavior{});
    for (int step = 0; step < 3; ++step)
        macros().addBinding(0, model::KeyPressBehavior{{0x070004, 0}});
    // An offset from the loaded time makes this a real change whatever the keyboard holds.
    macros().setTapTime(1, macros().macro(1).config.defaultTapMs + 5);
    device().setIdleTime(device().idleTimeMs() == 20000 ? 30000 : 20000);
    device().setSleepEnabled(!device().sleepEnabled());

    // Three key edits give 2 keys, since position {0, 1} was set twice. The device settings are
    // counted by their own editor and do not appear here.
    EXPECT_EQ(pending().keymapEdits(), (EditCounts{.keys = 2, .macroSteps = 3, .macroTimes = 1}));
    EXPECT_EQ(device().deviceEdits(), (EditCounts{.deviceSettings = 2}));

    // Adding a step and taking it out again is no edit left to lose.
    macros().removeBinding(0, static_cast<int>(loadedSteps));
    // The same index again: the next added step has moved into the place of the one just removed.
    macros().removeBinding(0, static_cast<int>(loadedSteps));
    macros().removeBinding(0, static_cast<int>(loadedSteps));
    EXPECT_EQ(pending().keymapEdits().macroSteps, 0);
}

TEST_F(DiscardedEditsTest, OneUndoOnEitherTabBringsBackEverythingAKeymapDiscardDropped) {
    layers().setKeyBehavior({0, 1}, model::NoneBehavior{});
    layers().setKeyBehavior({2, 7}, model::TransparentBehavior{});
    // The 27 steps leave 26 after one undo, which tells the undo of a single step from the undo of
    // the whole discard.
    typeIntoMacro0(27);
    const LayersEditState layersBefore = layers().state();
    const MacrosEditState macrosBefore = macros().state();
    const model::Keymap editedBefore = pending().editedKeymap();

    controller().discardKeymapEdits();
    ASSERT_FALSE(pending().keymapIsEdited());
    EXPECT_TRUE(discarded().canUndoKeymapDiscard());
    // The two discards are kept apart: dropping keymap edits offers no undo for device settings.
    EXPECT_FALSE(discarded().canUndoDeviceDiscard());

    // Called from the macro side on purpose, yet it must restore the layers as well.
    controller().undoMacroEdit();

    EXPECT_EQ(layers().state(), layersBefore);
    EXPECT_EQ(macros().state(), macrosBefore);
    EXPECT_EQ(pending().editedKeymap(), editedBefore);
    // The undo is used up once it has run, so the same discard cannot be brought back twice.
    EXPECT_FALSE(discarded().canUndoKeymapDiscard());
    // The edits come back with their own histories: the next undos take them back one by one.
    controller().undoLayerEdit();
    // Two layer edits were restored and one has been undone.
    EXPECT_EQ(layers().state().history().size(), 1u);
    controller().undoMacroEdit();
    EXPECT_EQ(macros().macro(0).bindings.size(), 26u);

    // This discard takes one layer edit and 26 macro steps. Its undo must bring back exactly
    // these, not what the first discard dropped.
    controller().discardKeymapEdits();
    controller().undoLayerEdit();
    EXPECT_EQ(layers().state().history().size(), 1u) << "the LAYER tab's Undo brings back the macros too";
    EXPECT_EQ(macros().macro(0).bindings.size(), 26u);
}

TEST_F(DiscardedEditsTest, EditsMadeAfterADiscardAreUndoneBeforeIt) {
    layers().setKeyBehavior({0, 1}, model::NoneBehavior{});
    layers().setKeyBehavior({0, 2}, model::NoneBehavior{});
    const LayersEditState before = layers().state();
    controller().discardKeymapEdits();

    // A new edit blocks the undo of the discard, because restoring the old state would overwrite
    // it.
    layers().setKeyBehavior({4, 4}, model::TransparentBehavior{});
    EXPECT_FALSE(discarded().canUndoKeymapDiscard());
    // No macro edit is left to undo here, and the call must not fall through to the discard while
    // the layer edit stands.
    controller().undoMacroEdit();
    EXPECT_TRUE(layers().layerMapIsDirty()) << "the later edit is not overwritten";

    // The first undo takes back the edit at {4, 4}. That leaves no edits, so the discard can be
    // undone again and the second call restores both older ones.
    controller().undoLayerEdit();
    ASSERT_TRUE(discarded().canUndoKeymapDiscard());
    controller().undoLayerEdit();
    EXPECT_EQ(layers().state(), before);
}

TEST_F(DiscardedEditsTest, ADeviceDiscardIsUndoneWholeUntilTheConfigurationChanges) {
    const model::DeviceConfig loadedSettings = device().editedDeviceConfig();
    device().setIdleTime(loadedSettings.idleTime == 20000 ? 30000 : 20000);
    device().setSleepEnabled(!loadedSettings.sleepEnabled);
    const model::DeviceConfig edited = device().editedDeviceConfig();

    controller().discardDeviceConfigEdits();
    ASSERT_EQ(device().editedDeviceConfig(), loadedSettings);
    ASSERT_TRUE(discarded().canUndoDeviceDiscard());
    discarded().undoDeviceDiscard();
    EXPECT_EQ(device().editedDeviceConfig(), edited);

    // A download replaces what the edits were made on: they cannot come back on top of it.
    controller().discardDeviceConfigEdits();
    // A keymap edit is made and discarded too, so that both kinds of undo are waiting when the
    // download starts.
    layers().setKeyBehavior({0, 1}, model::NoneBehavior{});
    controller().discardKeymapEdits();
    ASSERT_TRUE(run(&AppPageController::downloadAll).isDone());
    EXPECT_FALSE(discarded().canUndoDeviceDiscard());
    EXPECT_FALSE(discarded().canUndoKeymapDiscard());
    // Both undos are called although neither is available: they must do nothing and leave the
    // loaded values in place.
    discarded().undoDeviceDiscard();
    controller().undoLayerEdit();
    EXPECT_EQ(device().editedDeviceConfig(), loadedSettings);
    EXPECT_FALSE(layers().layerMapIsDirty());
}

} // namespace
} // namespace ruzedor::config::testing
