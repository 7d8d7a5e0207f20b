/*
 * Drives the macro editor on a configuration loaded from the virtual keyboard and checks its step
 * limit, dirty state, undo and redo, range errors and typed text. Edits go in through macros() and
 * are read back from macro(), while loaded() keeps the configuration they are measured against.
 * pending() joins them with the layer edits into one keymap. Both fixtures load in SetUp(),
 * because the tests need real macros to start from. Going over the step limit only logs a warning,
 * whereas editing an unknown macro or step throws.
 */
#include "app_state_fixture.h"
#include "base/log.h"
#include "model/behavior/behavior_codec.h"

namespace ruzedor::config::testing {
namespace {

using logging::Level;

// Puts the id into the keyboard usage page 0x07 with no modifiers: press(4) gives 0x070004, the
// letter A. The id must fit into the lower 16 bits, or it would alter the page.
model::Behavior press(std::uint32_t usageId) {
    return model::KeyPressBehavior{model::KeyStroke{0x070000u | usageId, 0}};
}

class MacrosEditorTest : public AppStateTest {
protected:
    void SetUp() override { loadFromKeyboard(); }

    // Macro 0 with exactly `count` steps, whatever the keyboard held.
    void fillMacro0(int count) {
        // Takes the first step each time, so the index stays valid while the rest move up. These
        // are ordinary edits and go into the undo history.
        while (macros().macro(0).bindings.size() > 0)
            macros().removeBinding(0, 0);
        // Runs through the ids 4 to 29, A to Z, and then starts over: step 25 is Z, step 26 is A
        // again. The editor's limit applies here too, so a count above 32 would stop at 32.
        for (int step = 0; step < count; ++step)
            macros().addBinding(0, press(4 + static_cast<std::uint32_t>(step % 26)));
    }
};

TEST_F(MacrosEditorTest, AddingStopsAtThirtyTwoSteps) {
    fillMacro0(31);
    macros().addBinding(0, press(5));
    EXPECT_EQ(macros().macro(0).bindings.size(), 32u);
    // The count in the macro's config is kept apart from the list of steps, so both have to follow
    // an edit.
    EXPECT_EQ(macros().macro(0).config.bindingsCount, 32);

    logging::ScopedLogCapture log;
    macros().addBinding(0, press(6));
    EXPECT_TRUE(log.contains(Level::warning, QStringLiteral("can not add macro, bindings limit over")));
    EXPECT_EQ(macros().macro(0).bindings.size(), 32u);
}

TEST_F(MacrosEditorTest, RemovingTheOnlyStepLeavesAnEmptyMacro) {
    fillMacro0(1);
    macros().removeBinding(0, 0);
    EXPECT_TRUE(macros().macro(0).bindings.empty());
    EXPECT_EQ(macros().macro(0).config.bindingsCount, 0);
}

TEST_F(MacrosEditorTest, DirtyMeansDifferentFromTheLoadedMacros) {
    const model::MacroInfo loadedMacro = macros().macro(1);
    struct Case {
        const char* name;
        // Has to leave macro 1 as it was loaded, since the cases run one after another on the same
        // editor.
        std::function<void()> changeAndRestore;
    };
    const Case cases[] = {
        {"same tap time", [&] { macros().setTapTime(1, loadedMacro.config.defaultTapMs); }},
        {"wait time and back",
         [&] {
             macros().setWaitTime(1, loadedMacro.config.defaultWaitMs + 5);
             // Checked midway, so that the clean state at the end is known to come from the way
             // back and not from an edit that did nothing.
             EXPECT_TRUE(macros().macroIsDirty());
             macros().setWaitTime(1, loadedMacro.config.defaultWaitMs);
         }},
        {"add and remove",
         [&] {
             macros().addBinding(1, press(9));
             EXPECT_TRUE(macros().macroIsDirty());
             EXPECT_TRUE(pending().keymapIsEdited());
             // The new step went to the end, so its index is the old number of steps: with 3
             // loaded steps it is 3.
             macros().removeBinding(1, static_cast<int>(loadedMacro.bindings.size()));
         }},
        {"step and back",
         [&] {
             macros().addBinding(1, press(9));
             // Read after the addition, so it is the index of the added step and the loaded ones
             // stay untouched.
             const int last = static_cast<int>(macros().macro(1).bindings.size()) - 1;
             macros().setBinding(1, last, press(10));
             macros().removeBinding(1, last);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.changeAndRestore();
        EXPECT_FALSE(macros().macroIsDirty());
        EXPECT_EQ(macros().macro(1), loadedMacro);
    }
}

TEST_F(MacrosEditorTest, UndoBringsBackADeletedStepAndRedoTakesItAgain) {
    fillMacro0(3);
    const model::MacroInfo threeSteps = macros().macro(0);
    std::vector<int> told;
    // Connected after filling the macro, so only the two edits and the two undos below are
    // counted.
    QObject::connect(&macros(), &MacrosEditor::macroChanged, &macros(),
                     [&](int macro) { told.push_back(macro); });

    // Takes the middle step, so the undo has to put it back in the right place and not just at the
    // end.
    macros().removeBinding(0, 1);
    macros().setTapTime(0, threeSteps.config.defaultTapMs + 10);
    logging::ScopedLogCapture log;
    // The latest edit goes first: this brings back the tap time, the next undo the deleted step.
    macros().undoLastEdit();
    EXPECT_EQ(macros().macro(0).config.defaultTapMs, threeSteps.config.defaultTapMs);
    macros().undoLastEdit();
    EXPECT_EQ(macros().macro(0), threeSteps);
    EXPECT_TRUE(log.contains(Level::info, QStringLiteral("Undo macro:0")));
    EXPECT_EQ(told, (std::vector<int>{0, 0, 0, 0}));

    // Redo starts with the edit undone last, the removal. That leaves two steps, with the old
    // third one now at index 1, and the tap time still to be redone.
    macros().redoLastUndo();
    EXPECT_EQ(macros().macro(0).bindings.size(), 2u);
    EXPECT_EQ(macros().macroBehavior(0, 1), model::behaviorFromRaw(threeSteps.bindings[2]));
    EXPECT_TRUE(macros().canRedo());
    // A new edit clears what could still be redone.
    macros().addBinding(2, press(7));
    // The edit was made to macro 2, yet macro 0's redo is gone too: the macros share one history.
    EXPECT_FALSE(macros().canRedo());
    // With nothing to redo this must change nothing. A leftover entry would raise the tap time by
    // 10.
    macros().redoLastUndo();
    EXPECT_EQ(macros().macro(0).config.defaultTapMs, threeSteps.config.defaultTapMs);
}

TEST_F(MacrosEditorTest, DiscardAndLoadingClearTheHistories) {
    macros().addBinding(1, press(9));
    macros().discardMacroEdits();
    EXPECT_FALSE(macros().canUndo());
    // Must do nothing on an empty history. If it brought the discarded step back, macro 1 would be
    // dirty.
    macros().undoLastEdit();
    EXPECT_FALSE(macros().macroIsDirty());

    macros().addBinding(1, press(9));
    // Leaves one edit that could be redone, so that loading has something to clear.
    macros().undoLastEdit();
    loadFromKeyboard();
    EXPECT_FALSE(macros().canUndo());
    EXPECT_FALSE(macros().canRedo());
}

TEST_F(MacrosEditorTest, MissingMacrosAndStepsReadAsDefaults) {
    fillMacro0(3);
    EXPECT_EQ(macros().macroBehavior(0, 5), model::Behavior(model::UndefinedBehavior{}));
    // Index 2 is the last of the three steps and was filled with press(4 + 2).
    EXPECT_EQ(macros().macroBehavior(0, 2), press(6));
    EXPECT_EQ(macros().macroBehavior(99, 0), model::Behavior(model::UndefinedBehavior{}));
    EXPECT_EQ(macros().macro(99), defaultMacro());
}

TEST_F(MacrosEditorTest, UnknownMacrosAndStepsAreRangeErrors) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        const char* message;
    };
    fillMacro0(2);
    const Case cases[] = {
        {"add to unknown macro", [&] { macros().addBinding(8, press(4)); }, "no macro:8"},
        {"tap time of unknown macro", [&] { macros().setTapTime(-1, 30); }, "no macro:-1"},
        {"set past the end", [&] { macros().setBinding(0, 2, press(4)); }, "bindingsIndex 2 is out of range"},
        {"remove past the end", [&] { macros().removeBinding(0, 5); }, "bindingsIndex 5 is out of range"},
    };
    // Taken once, after filling macro 0, and compared after every case: a refused edit must leave
    // the whole state alone, or the following cases would start from something else.
    const MacrosEditState before = macros().state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.edit();
            // Reached only if the edit returned normally. Without it a missing exception would
            // pass unnoticed. It does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "no range error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(macros().state(), before);
    }
}

TEST_F(MacrosEditorTest, EditedKeymapCombinesLayerAndMacroEdits) {
    EXPECT_EQ(pending().editedKeymap(), loaded().keymap());

    layers().setKeyBehavior({1, 2}, press(7));
    macros().setTapTime(2, 50);
    // A copy of the loaded keymap, which the edits above have not touched. The same two changes
    // are made to it by hand.
    model::Keymap expected = loaded().keymap();
    expected.layerMap[1][2] = model::toRaw(press(7));
    expected.macroMap[2].config.defaultTapMs = 50;
    EXPECT_EQ(pending().editedKeymap(), expected);
    EXPECT_TRUE(pending().keymapIsEdited());
}

TEST_F(MacrosEditorTest, TypedTextFollowsTheKeyboardLanguageSetting) {
    // The layout is changed between the calls on the same editor, so the conversion has to use the
    // current setting each time.
    layout = model::HostLayout::builtinLayout(model::AppKeyboardLanguage::us);
    const auto us = macros().keyPressesFromText(QStringLiteral("@")).presses;
    layout = model::HostLayout::builtinLayout(model::AppKeyboardLanguage::jp);
    const auto jis = macros().keyPressesFromText(QStringLiteral("@")).presses;
    layout = model::HostLayout::fromXkb(QStringLiteral("de"), {});
    const auto german = macros().keyPressesFromText(QStringLiteral("@"));
    // The same character needs different keys: Shift (0x02) with the 2 key (0x1F) on the US
    // layout, a key of its own (0x2F) without modifiers on the Japanese one.
    EXPECT_EQ(us, std::vector<model::Behavior>{(model::KeyPressBehavior{model::KeyStroke{0x07001F, 0x02}})});
    EXPECT_EQ(jis, std::vector<model::Behavior>{(model::KeyPressBehavior{model::KeyStroke{0x07002F, 0}})});
    // AltGr + Q on a German keyboard.
    EXPECT_EQ(german.presses,
              std::vector<model::Behavior>{(model::KeyPressBehavior{model::KeyStroke{0x070014, 0x40}})});
}

TEST_F(MacrosEditorTest, TypedTextLongerThanTheRoomIsCutWithOneWarningPerRefusedCharacter) {
    // Leaves room for two of the four characters: a and b fit, c and d are refused with one
    // warning each.
    fillMacro0(30);
    logging::ScopedLogCapture log;
    // The conversion itself does not cut the text. The limit takes effect in addBinding(), and the
    // loop goes on after a refusal. Inside the loop, press is the current step and hides the
    // helper function.
    for (const model::Behavior& press : macros().keyPressesFromText(QStringLiteral("abcd")).presses)
        macros().addBinding(0, press);
    EXPECT_EQ(macros().macro(0).bindings.size(), 32u);
    EXPECT_EQ(log.count(Level::warning, QStringLiteral("can not add macro, bindings limit over")), 2);
}

} // namespace
} // namespace ruzedor::config::testing

namespace ruzedor::config::testing {
namespace {

// Works on macro 1 as it was loaded. The press() helper is visible here because the unnamed
// namespaces of one source file are the same namespace.
class MacrosEditorBatchTest : public AppStateTest {
protected:
    void SetUp() override { loadFromKeyboard(); }
};

TEST_F(MacrosEditorBatchTest, StepsAddedTogetherAreOneUndoAndAreRefusedWholeWhenTheyDoNotFit) {
    const model::MacroInfo before = macros().macro(1);
    const std::vector<model::Behavior> steps{model::MacroTapBehavior{}, press(4), press(5)};
    macros().addBindings(1, steps);
    const model::MacroInfo after = macros().macro(1);
    ASSERT_EQ(after.bindings.size(), before.bindings.size() + 3);
    EXPECT_EQ(after.bindings.back(), model::toRaw(press(5)));
    // A single undo takes all three steps off again, where three addBinding() calls would have
    // needed three.
    macros().undoLastEdit();
    EXPECT_EQ(macros().macro(1), before);

    // One step more than fits: with 3 steps loaded this makes 30, and 3 + 30 is 33.
    const std::vector<model::Behavior> tooMany(33 - before.bindings.size(), press(6));
    logging::ScopedLogCapture log;
    macros().addBindings(1, tooMany);
    EXPECT_TRUE(log.contains(Level::warning, QStringLiteral("can not add macro, bindings limit over")));
    // Not even the steps that would have fitted are kept, unlike when they are added one by one.
    EXPECT_EQ(macros().macro(1), before);
}

} // namespace
} // namespace ruzedor::config::testing
