/*
 * Checks the edit state of the layers, a value that is never changed in place: each edit or undo
 * returns a new state. It holds the loaded base, a stack of bindings for each key and a history
 * that keeps the order of edits across keys. The newest binding on a key's stack is in effect, and
 * an empty stack falls back to the base. The history writes a key as layer * 256 + index, and
 * steps() tells how many of its entries one undo takes back.
 */
#include "config/edits/layers_edit_state.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace ruzedor::config {
namespace {

using model::BehaviorRaw;
using model::KeyPosition;

// The usage is merged with OR, which equals adding only while it stays below 0x10000. For 30 the
// result is 0x07001E.
BehaviorRaw keyPress(std::uint32_t usage) {
    return BehaviorRaw{6, 0, 0x070000u | usage, 0};
}
// The layer is plain data here: the tests bind layers 3 to 5 although the base ends at layer 2.
BehaviorRaw momentary(std::uint32_t layer) {
    return BehaviorRaw{12, 0, layer, 0};
}

// Three layers of twelve keys, every key bound to a distinct key press.
model::Keymap::LayerMap smallBase() {
    model::Keymap::LayerMap base;
    for (int layer = 0; layer < 3; ++layer) {
        // The usages run from 4 to 39 without a repeat. Key {2, 10}, for example, gets 4 + 24 + 10
        // = 38.
        for (int index = 0; index < 12; ++index)
            base[layer].push_back(keyPress(static_cast<std::uint32_t>(4 + layer * 12 + index)));
    }
    return base;
}

TEST(LayersEditState, StackOfOneKeyIsUndoneNewestFirstBackToTheLoadedBinding) {
    const LayersEditState loaded(smallBase());
    const KeyPosition key{2, 10};
    const LayersEditState once = loaded.withEdit(key, keyPress(30));
    const LayersEditState twice = once.withEdit(key, momentary(3));

    // The stack lists the oldest edit first, so the last entry is the one in effect.
    EXPECT_EQ(twice.keyStack(key), (std::vector<BehaviorRaw>{keyPress(30), momentary(3)}));
    // Key {2, 10} is written as 2 * 256 + 10 = 522, once for each edit.
    EXPECT_EQ(twice.history(), (std::vector<int>{522, 522}));
    EXPECT_EQ(twice.effectiveBinding(key), momentary(3));

    const LayersEditState undoneOnce = twice.withUndo();
    EXPECT_EQ(undoneOnce.effectiveBinding(key), keyPress(30));
    const LayersEditState undoneTwice = undoneOnce.withUndo();
    EXPECT_EQ(undoneTwice.effectiveBinding(key), loaded.base().at(2)[10]);
    EXPECT_FALSE(undoneTwice.isDirty());
    // A state whose edits are all undone equals the loaded one, so an emptied stack leaves no
    // trace.
    EXPECT_EQ(undoneTwice, loaded);
}

TEST(LayersEditState, EditsOnTwoKeysAreUndoneInReverseOrderOfRecording) {
    const KeyPosition first{0, 1};
    const KeyPosition second{1, 5};
    const LayersEditState edited =
        LayersEditState(smallBase()).withEdit(first, momentary(1)).withEdit(second, momentary(2));

    const LayersEditState afterOneUndo = edited.withUndo();
    EXPECT_TRUE(afterOneUndo.keyStack(second).empty());
    EXPECT_EQ(afterOneUndo.effectiveBinding(first), momentary(1));
    const LayersEditState afterTwoUndos = afterOneUndo.withUndo();
    EXPECT_TRUE(afterTwoUndos.keyStack(first).empty());
}

TEST(LayersEditState, AnEditEqualToTheCurrentBindingStillCountsAsAnEdit) {
    const LayersEditState loaded(smallBase());
    const KeyPosition key{0, 0};
    // The new binding is the one the key already has. The state still becomes dirty, because that
    // depends on recorded edits and not on a difference from the base.
    const LayersEditState edited = loaded.withEdit(key, loaded.effectiveBinding(key));
    EXPECT_TRUE(edited.isDirty());
    EXPECT_EQ(edited.keyStack(key).size(), 1u);
    EXPECT_EQ(edited.editedLayerMap(), loaded.base());
}

TEST(LayersEditState, EditedLayerMapTakesTheNewestEditOfEachKeyAndTheLoadedRest) {
    const LayersEditState loaded(smallBase());
    EXPECT_EQ(loaded.editedLayerMap(), loaded.base());

    const LayersEditState edited = loaded.withEdit({1, 3}, momentary(4)).withEdit({1, 3}, momentary(5));
    model::Keymap::LayerMap expected = smallBase();
    expected[1][3] = momentary(5);
    EXPECT_EQ(edited.editedLayerMap(), expected);
}

TEST(LayersEditState, AnEditMakesNewOnlyTheTouchedStackAndSharesTheRest) {
    const LayersEditState loaded(smallBase());
    const LayersEditState edited = loaded.withEdit({1, 3}, momentary(4));
    EXPECT_TRUE(edited.sharesBase(loaded));
    EXPECT_FALSE(edited.sharesKeyStack(loaded, {1, 3}));
    // Sharing goes down to single keys: the neighbour in the same layer keeps its stack even
    // though the entry of layer 1 is new.
    EXPECT_TRUE(edited.sharesKeyStack(loaded, {1, 4}));
    EXPECT_TRUE(edited.sharesKeyStack(loaded, {0, 3}));
    EXPECT_EQ(edited.editMap().at(0), loaded.editMap().at(0));
    EXPECT_NE(edited.editMap().at(1), loaded.editMap().at(1));
    // The earlier state is untouched.
    EXPECT_TRUE(loaded.keyStack({1, 3}).empty());
}

TEST(LayersEditState, PositionsOutsideTheLayersAreRangeErrors) {
    const LayersEditState loaded(smallBase());
    struct Case {
        KeyPosition position;
        const char* message;
    };
    // These are the first values outside three layers of twelve keys, and one below zero.
    const Case cases[] = {
        {{3, 0}, "no layer:3"},
        {{0, 12}, "index 12 is out of range"},
        {{0, -1}, "index -1 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position.toString().toStdString());
        try {
            (void)loaded.withEdit(c.position, momentary(1));
            ADD_FAILURE() << "no range error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_THROW((void)loaded.effectiveBinding(c.position), std::out_of_range);
        // Asking for the stack of a bad position gives an empty one, unlike reading or editing its
        // binding, which throws.
        EXPECT_TRUE(loaded.keyStack(c.position).empty());
    }
}

TEST(LayersEditState, HistoryIsFullAtTheLimit) {
    LayersEditState state(smallBase());
    // Stops one edit short of the limit. The modulos only keep the positions inside the small
    // base.
    for (int edit = 0; edit < LayersEditState::historyLimit - 1; ++edit)
        state = state.withEdit({edit % 3, edit % 12}, momentary(1));
    EXPECT_FALSE(state.historyIsFull());
    state = state.withEdit({0, 0}, momentary(2));
    EXPECT_TRUE(state.historyIsFull());
    // One undo makes room again, so a full history is not a final state.
    EXPECT_FALSE(state.withUndo().historyIsFull());
}

TEST(LayersEditState, WithoutEditsKeepsTheBaseAndDropsEveryStack) {
    const LayersEditState loaded(smallBase());
    const LayersEditState discarded =
        loaded.withEdit({0, 0}, momentary(1)).withEdit({2, 11}, momentary(2)).withoutEdits();
    EXPECT_EQ(discarded, loaded);
    EXPECT_TRUE(discarded.sharesBase(loaded));
}

TEST(LayersEditState, PrintedFormNamesBaseStacksAndHistory) {
    model::Keymap::LayerMap base{{0, {keyPress(4)}}};
    const LayersEditState edited = LayersEditState(base).withEdit({0, 0}, momentary(1));
    // Each layer prints a list of key stacks, hence the double brackets around the one edit. The
    // history entry for key {0, 0} is 0.
    EXPECT_EQ(edited.toString(),
              QStringLiteral("LayersEditState(base: {0: [%1]}, editMap: {0: [[%2]]}, history: [0])")
                  .arg(keyPress(4).toString(), momentary(1).toString()));
}

} // namespace
} // namespace ruzedor::config

namespace ruzedor::config {
namespace {

TEST(LayersEditStateSteps, SeveralEditsPushedTogetherAreOneUndoStep) {
    const LayersEditState loaded(smallBase());
    const LayersEditState before = loaded.withEdit({0, 0}, momentary(1));
    // One step that also edits one key twice: undo gives it back what it had before the step.
    const model::KeyEdits step{{{1, 2}, momentary(2)}, {{2, 3}, momentary(3)}, {{1, 2}, keyPress(40)}};
    const LayersEditState after = before.withEdits(step);

    // The four history entries are split into the single edit and the three pushed together.
    EXPECT_EQ(after.steps(), (std::vector<int>{1, 3}));
    EXPECT_EQ(after.history(), (std::vector<int>{0, 258, 515, 258}));
    // A key edited twice in one step is listed twice, in the order of the edits.
    EXPECT_EQ(after.lastStep(), (std::vector<KeyPosition>{{1, 2}, {2, 3}, {1, 2}}));
    EXPECT_EQ(after.effectiveBinding({1, 2}), keyPress(40));

    const LayersEditState undone = after.withUndo();
    EXPECT_EQ(undone, before);
    EXPECT_EQ(undone.lastStep(), (std::vector<KeyPosition>{{0, 0}}));
    EXPECT_EQ(undone.withUndo(), loaded);
}

TEST(LayersEditStateSteps, NoEditsChangeNothingAndABadPositionChangesNothing) {
    const LayersEditState loaded(smallBase());
    EXPECT_EQ(loaded.withEdits({}), loaded);
    EXPECT_TRUE(loaded.lastStep().empty());
    // The first edit is valid and the second is not. The throw means no state with half of the
    // step is ever returned.
    EXPECT_THROW((void)loaded.withEdits({{{0, 0}, momentary(1)}, {{3, 0}, momentary(1)}}), std::out_of_range);
}

TEST(LayersEditStateSteps, StepsCountTowardsTheHistoryLimitByTheirEdits) {
    LayersEditState state(smallBase());
    // Makes two edits fewer than the limit, so a step of two still fits and a step of three does
    // not.
    for (int edit = 0; edit + 2 < LayersEditState::historyLimit; ++edit)
        state = state.withEdit({edit % 3, edit % 12}, momentary(1));
    EXPECT_TRUE(state.historyHasRoomFor(2));
    EXPECT_FALSE(state.historyHasRoomFor(3));
}

} // namespace
} // namespace ruzedor::config
