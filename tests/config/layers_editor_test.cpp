/*
 * Runs the layers editor on a loaded keymap and checks both what it holds and what it announces.
 * Edits, undos, redos, discards and loads announce the keys whose look changed, a look being the
 * behavior together with the edited mark. Undone steps wait for a redo until a new edit, a discard
 * or a load drops them. Edits that do not fit into the history are refused with a warning. The
 * tests start listening right before the actions they check, so the setup is not recorded.
 */
#include "app_state_fixture.h"
#include "base/log.h"
#include "model/behavior/behavior_codec.h"
#include "model/records/key_rearrangement.h"

namespace ruzedor::config::testing {
namespace {

using logging::Level;
using model::KeyPosition;

const model::Behavior momentary2 = model::MomentaryLayerBehavior{2};
const model::Behavior pressB = model::KeyPressBehavior{model::KeyStroke{0x070005, 0}};

// Every key change the editor announces while this lives, with the look it carried.
struct Announcements {
    // The context object of the connection. It is destroyed with the struct and ends the
    // connection, so the lambda cannot run with a dangling this.
    QObject listener;
    std::vector<KeyPosition> positions;
    std::vector<KeyLook> looks;

    // Both vectors grow together: the look at an index belongs to the position at the same index.
    explicit Announcements(LayersEditor& layers) {
        QObject::connect(&layers, &LayersEditor::keyChanged, &listener,
                         [this](KeyPosition position, const KeyLook& look) {
                             positions.push_back(position);
                             looks.push_back(look);
                         });
    }
};

class LayersEditorTest : public AppStateTest {
protected:
    void SetUp() override { loadFromKeyboard(); }
};

TEST_F(LayersEditorTest, StartsCleanFromTheLoadedLayers) {
    EXPECT_FALSE(layers().layerMapIsDirty());
    // The expected layers are read from the keyboard side and not from the loaded configuration,
    // so the check covers the load as well.
    EXPECT_EQ(layers().editedLayerMap(), keyboard().storedKeymap().layerMap);
    for (const auto& [layer, bindings] : loaded().keymap().layerMap) {
        for (int index = 0; index < static_cast<int>(bindings.size()); ++index)
            ASSERT_FALSE(layers().keyIsEdited({layer, index}));
    }
}

TEST_F(LayersEditorTest, AnEditAnnouncesOnlyItsOwnKeyWithItsNewLook) {
    const KeyPosition edited{2, 10};
    Announcements told(layers());

    layers().setKeyBehavior(edited, momentary2);
    layers().setKeyBehavior(edited, pressB);

    EXPECT_EQ(told.positions, (std::vector<KeyPosition>{edited, edited}));
    // The second edit replaces the behavior of a key that is already marked, and is announced all
    // the same.
    EXPECT_EQ(told.looks, (std::vector<KeyLook>{{momentary2, true}, {pressB, true}}));
    EXPECT_TRUE(layers().layerMapIsDirty());
}

TEST_F(LayersEditorTest, UndoWalksBackTheKeysStackToTheLoadedBehavior) {
    const KeyPosition key{2, 10};
    const model::Behavior loadedBehavior = layers().keyBehavior(key);
    layers().setKeyBehavior(key, pressB);
    layers().setKeyBehavior(key, momentary2);
    EXPECT_EQ(layers().keyEditHistory(key), (std::vector{model::toRaw(pressB), model::toRaw(momentary2)}));
    // Both edits are on key {2, 10}, and 2 * 256 + 10 is 522.
    EXPECT_EQ(layers().state().history(), (std::vector<int>{522, 522}));
    EXPECT_EQ(layers().keyBehavior(key), momentary2);

    Announcements told(layers());
    logging::ScopedLogCapture log;
    layers().undoLastEdit();
    EXPECT_EQ(layers().keyBehavior(key), pressB);
    // The log names the behavior that was taken away, not the one that came back.
    EXPECT_TRUE(log.contains(Level::info, QStringLiteral("Undo, layer: 2, index: 10, behavior: ") +
                                              momentary2.toString()));
    layers().undoLastEdit();
    EXPECT_EQ(layers().keyBehavior(key), loadedBehavior);
    EXPECT_FALSE(layers().layerMapIsDirty());
    EXPECT_FALSE(layers().keyIsEdited(key));
    // Each undo announced the look it left behind, the last one without the edit mark.
    EXPECT_EQ(told.positions, (std::vector<KeyPosition>{key, key}));
    EXPECT_EQ(told.looks, (std::vector<KeyLook>{{pressB, true}, {loadedBehavior, false}}));
}

TEST_F(LayersEditorTest, RedoPutsBackWhatUndoTookAndANewEditClearsIt) {
    const KeyPosition first{1, 3};
    const KeyPosition second{4, 20};
    const model::Behavior loadedFirst = layers().keyBehavior(first);
    layers().setKeyBehavior(first, pressB);
    layers().setKeyBehavior(second, momentary2);
    layers().undoLastEdit();
    // The first key is undone last, so it will be the first to be redone.
    layers().undoLastEdit();
    EXPECT_FALSE(layers().layerMapIsDirty());
    ASSERT_TRUE(layers().canRedo());

    Announcements told(layers());
    logging::ScopedLogCapture log;
    layers().redoLastUndo();
    EXPECT_EQ(layers().keyBehavior(first), pressB);
    EXPECT_TRUE(layers().layerMapIsDirty());
    // For a redo the log names the behavior that is put back.
    EXPECT_TRUE(log.contains(Level::info,
                             QStringLiteral("Redo, layer: 1, index: 3, behavior: ") + pressB.toString()));
    layers().redoLastUndo();
    EXPECT_EQ(layers().keyBehavior(second), momentary2);
    EXPECT_FALSE(layers().canRedo());
    EXPECT_EQ(told.positions, (std::vector<KeyPosition>{first, second}));
    // Redone edits are ordinary edits: undo takes them back again.
    layers().undoLastEdit();
    // The second undo reaches the first key again, which shows that redone edits went back in
    // their old order.
    layers().undoLastEdit();
    EXPECT_EQ(layers().keyBehavior(first), loadedFirst);

    // Redoes the first key only. The edit of the second key is still waiting when the new edit
    // comes and drops it.
    layers().redoLastUndo();
    layers().setKeyBehavior({0, 0}, momentary2);
    EXPECT_FALSE(layers().canRedo());
    // With nothing left to redo, the call must change nothing.
    layers().redoLastUndo();
    // The second key's undone edit did not come back on top of the new one.
    EXPECT_FALSE(layers().keyIsEdited(second));
}

TEST_F(LayersEditorTest, DiscardAndLoadingDropTheRedoHistory) {
    layers().setKeyBehavior({2, 2}, pressB);
    layers().undoLastEdit();
    // No edit is left to discard at this point, but the redo history must go nevertheless.
    layers().discardLayerEdits();
    EXPECT_FALSE(layers().canRedo());

    layers().setKeyBehavior({2, 2}, pressB);
    layers().undoLastEdit();
    // The same keymap is loaded again, so the redo is dropped because of the load and not because
    // the content differs.
    loadFromKeyboard();
    EXPECT_FALSE(layers().canRedo());
    layers().redoLastUndo();
    EXPECT_FALSE(layers().layerMapIsDirty());
}

TEST_F(LayersEditorTest, UndoWithoutEditsDoesNothingAndLogsNothing) {
    bool changed = false;
    QObject::connect(&layers(), &LayersEditor::stateChanged, &layers(), [&] { changed = true; });
    logging::ScopedLogCapture log;
    layers().undoLastEdit();
    EXPECT_TRUE(log.records().empty());
    EXPECT_FALSE(changed);
}

TEST_F(LayersEditorTest, TheEditAfterAFullHistoryIsRefusedUntilAnUndo) {
    // Fills the history to the limit using indices 0 to 99 only, so key {7, 107} below is still
    // untouched.
    for (int edit = 0; edit < LayersEditState::historyLimit; ++edit)
        layers().setKeyBehavior({edit % 8, edit % 100}, momentary2);
    const KeyPosition key{7, 107};
    const model::Behavior before = layers().keyBehavior(key);

    logging::ScopedLogCapture log;
    layers().setKeyBehavior(key, pressB);
    EXPECT_TRUE(log.contains(Level::warning, QStringLiteral("edit history limit")));
    EXPECT_EQ(layers().keyBehavior(key), before);
    // The refused edit did not push an older one out of the history.
    EXPECT_EQ(layers().state().history().size(), static_cast<std::size_t>(LayersEditState::historyLimit));

    // One undo frees one place, and the same edit is then accepted.
    layers().undoLastEdit();
    layers().setKeyBehavior(key, pressB);
    EXPECT_EQ(layers().keyBehavior(key), pressB);
}

TEST_F(LayersEditorTest, PositionsOutsideTheLayersAreRangeErrorsAndChangeNothing) {
    // The layers are numbered 0 to 7 and the keys 0 to 107, so these are the first values outside.
    EXPECT_THROW(layers().setKeyBehavior({8, 0}, pressB), std::out_of_range);
    EXPECT_THROW(layers().setKeyBehavior({0, 108}, pressB), std::out_of_range);
    EXPECT_THROW((void)layers().keyBehavior({0, 108}), std::out_of_range);
    // The edit history of a bad position is empty and does not throw, while reading the behavior
    // does.
    EXPECT_TRUE(layers().keyEditHistory({9, 0}).empty());
    EXPECT_FALSE(layers().layerMapIsDirty());
}

TEST_F(LayersEditorTest, DiscardAnnouncesTheEditedKeysOnly) {
    layers().setKeyBehavior({0, 1}, pressB);
    layers().setKeyBehavior({3, 4}, momentary2);
    // The looks to expect are taken from the loaded keymap, which the edits made above have not
    // changed.
    const KeyLook firstLoaded = {model::behaviorFromRaw(loaded().keymap().layerMap.at(0)[1]), false};
    const KeyLook secondLoaded = {model::behaviorFromRaw(loaded().keymap().layerMap.at(3)[4]), false};
    Announcements told(layers());
    layers().discardLayerEdits();
    EXPECT_EQ(told.positions, (std::vector<KeyPosition>{{0, 1}, {3, 4}}));
    EXPECT_EQ(told.looks, (std::vector<KeyLook>{firstLoaded, secondLoaded}));
    EXPECT_FALSE(layers().layerMapIsDirty());
}

TEST_F(LayersEditorTest, ANewLoadedKeymapAnnouncesOnlyTheKeysItChanges) {
    layers().setKeyBehavior({2, 0}, pressB);
    Announcements told(layers());

    // After the upload the edited keymap is the loaded one, so the key keeps its behavior and
    // loses only its mark.
    ASSERT_TRUE(run(&AppPageController::uploadKeymap).isDone());

    // The uploaded key lost its edit mark; every other key looks as before.
    EXPECT_EQ(told.positions, (std::vector<KeyPosition>{{2, 0}}));
    // The behavior is the same as before. The change of the mark alone is enough for an
    // announcement.
    EXPECT_EQ(told.looks, (std::vector<KeyLook>{{pressB, false}}));
    EXPECT_EQ(layers().keyBehavior({2, 0}), pressB);
    EXPECT_FALSE(layers().keyIsEdited({2, 0}));
}

} // namespace
} // namespace ruzedor::config::testing

namespace ruzedor::config::testing {
namespace {

TEST_F(LayersEditorTest, ACommandsEditsAreUndoneAndRedoneAsOneStep) {
    // F1 of the typing layer and a Bluetooth profile key of the function layer.
    const KeyPosition first{0, 1};
    const KeyPosition second{1, 40};
    const model::Keymap::LayerMap loadedLayers = layers().editedLayerMap();
    // A swap is two edits, one for each key, both worked out from the layers as they were before
    // it.
    const model::KeyEdits swap = model::keySwapEdits(loadedLayers, first, second);
    ASSERT_EQ(swap.size(), 2u);

    Announcements told(layers());
    logging::ScopedLogCapture log;
    layers().applyKeyEdits(swap, QStringLiteral("swap keys"));
    EXPECT_EQ(told.positions, (std::vector<KeyPosition>{first, second}));
    // The line for the first key names what it receives, which is the loaded behavior of the
    // second key.
    EXPECT_TRUE(log.contains(Level::info, QStringLiteral("Edit, swap keys, ") + first.toString() +
                                              QStringLiteral(", behavior: ") +
                                              model::behaviorFromRaw(loadedLayers.at(1)[40]).toString()));
    // One entry of size 2: both edits belong to a single undo step.
    EXPECT_EQ(layers().state().steps(), (std::vector<int>{2}));

    layers().undoLastEdit();
    EXPECT_EQ(layers().editedLayerMap(), loadedLayers);
    EXPECT_FALSE(layers().layerMapIsDirty());
    // Two announcements come from the swap and two from its undo.
    EXPECT_EQ(told.positions.size(), 4u) << "the undo announced both keys";

    layers().redoLastUndo();
    // The redo brings the edits back as one step of two, not as two steps of one.
    EXPECT_EQ(layers().state().steps(), (std::vector<int>{2}));
    // Each key has one edit in its history, holding the binding the other key was loaded with.
    EXPECT_EQ(layers().keyEditHistory(first), (std::vector{loadedLayers.at(1)[40]}));
    EXPECT_EQ(layers().keyEditHistory(second), (std::vector{loadedLayers.at(0)[1]}));
}

TEST_F(LayersEditorTest, NoEditsMakeNoStepAndKeepTheRedo) {
    layers().setKeyBehavior({0, 0}, pressB);
    layers().undoLastEdit();
    bool changed = false;
    QObject::connect(&layers(), &LayersEditor::stateChanged, &layers(), [&] { changed = true; });
    // An empty list is no new edit: it must not signal a change, and the undone edit stays
    // available for a redo.
    layers().applyKeyEdits({}, QStringLiteral("swap keys"));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(layers().canRedo());
}

TEST_F(LayersEditorTest, ACommandThatDoesNotFitTheHistoryIsRefusedWhole) {
    // One place is left in the history, enough for a single edit but not for the two of a swap.
    // The loop never reaches {0, 1} or {0, 2}, since those indices fall on other layers.
    for (int edit = 0; edit + 1 < LayersEditState::historyLimit; ++edit)
        layers().setKeyBehavior({edit % 8, edit % 100}, momentary2);
    const model::Keymap::LayerMap before = layers().editedLayerMap();

    logging::ScopedLogCapture log;
    layers().applyKeyEdits(model::keySwapEdits(before, {0, 1}, {0, 2}), QStringLiteral("swap keys"));
    EXPECT_TRUE(log.contains(Level::warning, QStringLiteral("edit history limit")));
    // Neither key has changed. Applying just the edit that fits would have left one binding twice
    // and lost the other.
    EXPECT_EQ(layers().editedLayerMap(), before);
}

} // namespace
} // namespace ruzedor::config::testing
