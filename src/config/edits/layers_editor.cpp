/*
 * Holds the key edits as one LayersEditState value: a change builds the next state, swaps it into
 * state_ and only then emits signals, so listeners read the new state. New edits and redo pass
 * through pushEdits, while undo swaps in the shorter state itself and saves what it popped on
 * redo_. Discard, restore and a keymap reload replace the state wholesale through replaceState,
 * which works out which keys to announce. On each of these paths keyChanged comes first, per key,
 * and stateChanged closes the change.
 */
#include "config/edits/layers_editor.h"

#include "base/log.h"
#include "config/lifetime_log.h"
#include "config/operations/loaded_config.h"
#include "model/behavior/behavior_codec.h"

#include <algorithm>
#include <map>
#include <optional>

namespace ruzedor::config {

using model::KeyPosition;

namespace {

// A key's look before decoding: its effective binding (none outside the layers) and whether it is
// edited. Comparing these finds the changed keys of a bulk change without decoding every key.
struct RawKeyLook {
    std::optional<model::BehaviorRaw> binding;
    bool edited = false;
    friend bool operator==(const RawKeyLook&, const RawKeyLook&) = default;
};

QString editLine(const QString& prefix, const model::KeyEdit& edit) {
    return QStringLiteral("%1, %2, behavior: %3")
        .arg(prefix, edit.position.toString(), model::behaviorFromRaw(edit.binding).toString());
}

// The contains check has to come first, because reading an effective binding throws outside the
// layers. A position outside yields an empty binding, which never equals a present one, so a key
// found in only one of two states counts as changed.
RawKeyLook rawKeyLook(const LayersEditState& state, KeyPosition position) {
    if (!state.contains(position))
        return {};
    return {state.effectiveBinding(position), !state.keyStack(position).empty()};
}

} // namespace

LayersEditor::LayersEditor(const LoadedConfig& loaded, QObject* parent)
    : QObject(parent)
    , loaded_(loaded)
    , state_(loaded.keymap().layerMap) {
    logStateHolderBuilt(QStringLiteral("layersEditor"), this);
    connect(&loaded_, &LoadedConfig::keymapChanged, this, &LayersEditor::rebuild);
}

LayersEditor::~LayersEditor() {
    logStateHolderDisposed(QStringLiteral("layersEditor"), this);
}

void LayersEditor::setKeyBehavior(KeyPosition position, const model::Behavior& behavior) {
    // A refused edit returns before redo_ is cleared, so what was undone can still be redone.
    if (!pushEdits({{position, model::toRaw(behavior)}},
                   [](const model::KeyEdit& edit) { return editLine(QStringLiteral("Edit"), edit); }))
        return;
    // A new edit starts a new line of history: what was undone cannot come back on top of it.
    redo_.clear();
    Q_EMIT stateChanged();
}

void LayersEditor::applyKeyEdits(const model::KeyEdits& edits, const QString& command) {
    const QString prefix = QStringLiteral("Edit, ") + command;
    // An empty command stops here, before it could add a step without keys or wipe redo_.
    if (edits.empty() ||
        !pushEdits(edits, [&prefix](const model::KeyEdit& edit) { return editLine(prefix, edit); }))
        return;
    redo_.clear();
    Q_EMIT stateChanged();
}

void LayersEditor::redoLastUndo() {
    // Room is tested before the step leaves redo_; if pushEdits refused it after pop_back, the
    // step would be lost.
    if (redo_.empty() || !state_.historyHasRoomFor(redo_.back().size()))
        return;
    const model::KeyEdits step = redo_.back();
    redo_.pop_back();
    // The result can be ignored because the room was checked above. Unlike a new edit, a redo
    // leaves the rest of redo_ in place, so older undone steps can follow.
    pushEdits(step, [](const model::KeyEdit& edit) {
        return QStringLiteral("Redo, layer: %1, index: %2, behavior: %3")
            .arg(edit.position.layer)
            .arg(edit.position.index)
            .arg(model::behaviorFromRaw(edit.binding).toString());
    });
    Q_EMIT stateChanged();
}

bool LayersEditor::pushEdits(const model::KeyEdits& edits,
                             const std::function<QString(const model::KeyEdit&)>& logLine) {
    if (!state_.historyHasRoomFor(edits.size())) {
        logging::warning(QStringLiteral("edit history limit"));
        return false;
    }
    // Throws for a position outside the layers before anything is logged or changed.
    LayersEditState next = state_.withEdits(edits);
    for (const model::KeyEdit& edit : edits)
        logging::info(logLine(edit));
    // The swap precedes the announcements because announceKey reads the look from state_.
    state_ = std::move(next);
    for (const model::KeyEdit& edit : edits)
        announceKey(edit.position);
    return true;
}

void LayersEditor::undoLastEdit() {
    if (!state_.isDirty())
        return;
    const std::vector<KeyPosition> positions = state_.lastStep();
    // The shorter state is built now but swapped in only after the loop, since the popped bindings
    // are read from the stacks of the old state_.
    LayersEditState next = state_.withUndo();
    // What the step pushed, in its order: a redo pushes it again the same way.
    model::KeyEdits undone;
    // Counts how many entries of each key's stack were already read from the top, for a step that
    // holds the same key twice. If such a step pushed B and then C onto [A], the stack is [A, B,
    // C]: the first visit reads index 2 (C), the second index 1 (B). Inserting each at the front
    // gives back the order B, C.
    std::map<KeyPosition, std::size_t> taken;
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        const LayersEditState::KeyStack& stack = state_.keyStack(*position);
        const model::BehaviorRaw popped = stack[stack.size() - 1 - taken[*position]++];
        logging::info(QStringLiteral("Undo, layer: %1, index: %2, behavior: %3")
                          .arg(position->layer)
                          .arg(position->index)
                          .arg(model::behaviorFromRaw(popped).toString()));
        undone.insert(undone.begin(), {*position, popped});
    }
    state_ = std::move(next);
    // The oldest undone step makes way, so redo_ stays within the history limit.
    if (redo_.size() >= static_cast<std::size_t>(LayersEditState::historyLimit))
        redo_.erase(redo_.begin());
    redo_.push_back(std::move(undone));
    for (const KeyPosition& position : positions)
        announceKey(position);
    Q_EMIT stateChanged();
}

LayersEditor::Discarded LayersEditor::discardLayerEdits() {
    Discarded discarded{state_, std::move(redo_)};
    // A moved-from vector has an unspecified content, so it is emptied explicitly; canRedo then
    // answers false to listeners that replaceState signals.
    redo_.clear();
    replaceState(state_.withoutEdits());
    return discarded;
}

bool LayersEditor::restoreDiscarded(const Discarded& discarded) {
    // Tested before anything is touched, so a failed restore keeps the current edits and redo_.
    if (!discarded.state.sharesBase(state_))
        return false;
    logging::info(QStringLiteral("Restore discarded layer edits: %1").arg(discarded.state.history().size()));
    redo_ = discarded.redo;
    replaceState(discarded.state);
    return true;
}

void LayersEditor::rebuild() {
    redo_.clear();
    replaceState(LayersEditState(loaded_.keymap().layerMap));
}

void LayersEditor::replaceState(LayersEditState next) {
    const LayersEditState previous = std::move(state_);
    state_ = std::move(next);
    // Only the keys whose behavior or edited flag really changed are told.
    std::map<int, std::size_t> keyCounts;
    const LayersEditState& current = state_;
    // Walks both states so that layers present in only one are covered, and takes the larger key
    // count: with 40 stacks before and 42 after, indexes 0 to 41 are compared.
    for (const LayersEditState* walk : {&previous, &current}) {
        for (const auto& [layer, stacks] : walk->editMap())
            keyCounts[layer] = std::max(keyCounts[layer], stacks->size());
    }
    for (const auto& [layer, count] : keyCounts) {
        for (int index = 0; index < static_cast<int>(count); ++index) {
            const KeyPosition position{layer, index};
            if (rawKeyLook(previous, position) != rawKeyLook(state_, position))
                announceKey(position);
        }
    }
    // Sent even when no key looks different, because the looks carry only an edited flag and the
    // history behind them may still have changed.
    Q_EMIT stateChanged();
}

void LayersEditor::announceKey(KeyPosition position) {
    Q_EMIT keyChanged(position, keyLook(position));
}

std::vector<model::BehaviorRaw> LayersEditor::keyEditHistory(KeyPosition position) const {
    return state_.keyStack(position);
}

model::Behavior LayersEditor::keyBehavior(KeyPosition position) const {
    return model::behaviorFromRaw(state_.effectiveBinding(position));
}

bool LayersEditor::keyIsEdited(KeyPosition position) const {
    return !state_.keyStack(position).empty();
}

// Guards keyBehavior, which throws outside the layers, so announcing a key that a reload removed
// sends a default look instead.
KeyLook LayersEditor::keyLook(KeyPosition position) const {
    if (!state_.contains(position))
        return {};
    return {keyBehavior(position), keyIsEdited(position)};
}

} // namespace ruzedor::config
