/*
 * Edits macros as whole values: an edit method looks up the macro, changes a copy and hands it to
 * replaceMacro. That saves the old macro on undo_, clears redo_ and calls putMacro, which goes
 * through replaceState to swap the state and emit the signals. Undo and redo move snapshots
 * between the two stacks and call putMacro directly, since replaceMacro would erase the redo
 * history. Steps are stored in raw form and decoded when read.
 */
#include "config/edits/macros_editor.h"

#include "base/log.h"
#include "config/lifetime_log.h"
#include "config/operations/loaded_config.h"
#include "model/behavior/behavior_codec.h"
#include "model/behavior/key_presses_from_text.h"
#include "model/keyboard/keyboard_model.h"

#include <stdexcept>

namespace ruzedor::config {

// Base and edit start as equal copies of the loaded macros, so nothing is dirty before the first
// edit.
MacrosEditor::MacrosEditor(const LoadedConfig& loaded, std::function<model::HostLayout()> hostLayout,
                           QObject* parent)
    : QObject(parent)
    , loaded_(loaded)
    , hostLayout_(std::move(hostLayout))
    , state_{loaded.keymap().macroMap, loaded.keymap().macroMap} {
    logStateHolderBuilt(QStringLiteral("macrosEditor"), this);
    connect(&loaded_, &LoadedConfig::keymapChanged, this, &MacrosEditor::rebuild);
}

MacrosEditor::~MacrosEditor() {
    logStateHolderDisposed(QStringLiteral("macrosEditor"), this);
}

// The reference points into state_.edit and goes stale once replaceState has run, so the edit
// methods copy what they need before they call replaceMacro.
const model::MacroInfo& MacrosEditor::editedMacro(int macro) const {
    const auto found = state_.edit.find(macro);
    if (found == state_.edit.end())
        throw std::out_of_range("no macro:" + std::to_string(macro));
    return found->second;
}

namespace {

// An index equal to the number of steps is refused too: with 3 steps, 0 to 2 pass.
void checkBindingIndex(const model::MacroInfo& info, int bindingIndex) {
    if (bindingIndex < 0 || static_cast<std::size_t>(bindingIndex) >= info.bindings.size())
        throw std::out_of_range("bindingsIndex " + std::to_string(bindingIndex) + " is out of range");
}

} // namespace

void MacrosEditor::addBinding(int macro, const model::Behavior& behavior) {
    const model::MacroInfo& info = editedMacro(macro);
    // Macros exist only while a configuration of a known model is loaded.
    const int bindingsMax = loaded_.keyboardSpec().macroBindingsMax;
    // One step is about to be added, so a macro already at the maximum is refused: with a limit of
    // 4, a macro of 3 steps still takes one.
    if (info.bindings.size() >= static_cast<std::size_t>(bindingsMax)) {
        logging::warning(QStringLiteral("can not add macro, bindings limit over"));
        return;
    }
    logging::info(QStringLiteral("Add macro:%1 key:%2 to bindings:%3}")
                      .arg(macro)
                      .arg(behavior.toString())
                      .arg(info.bindings.size()));
    auto bindings = info.bindings;
    bindings.push_back(model::toRaw(behavior));
    replaceMacro(macro, info.withBindings(std::move(bindings)));
}

void MacrosEditor::addBindings(int macro, const std::vector<model::Behavior>& behaviors) {
    // Looked up before the empty check, so an unknown macro throws even when there are no steps to
    // add.
    const model::MacroInfo& info = editedMacro(macro);
    if (behaviors.empty())
        return;
    const auto bindingsMax = static_cast<std::size_t>(loaded_.keyboardSpec().macroBindingsMax);
    // Checks the total in advance so that a recording is never cut short: with a limit of 10 and 8
    // steps present, 2 more fit, while 3 are refused together.
    if (info.bindings.size() + behaviors.size() > bindingsMax) {
        logging::warning(QStringLiteral("can not add macro, bindings limit over"));
        return;
    }
    // The steps gather in a local copy and replaceMacro runs once, which makes them a single undo
    // step. The size logged for each is the index it will get.
    auto bindings = info.bindings;
    for (const model::Behavior& behavior : behaviors) {
        logging::info(QStringLiteral("Add macro:%1 key:%2 to bindings:%3}")
                          .arg(macro)
                          .arg(behavior.toString())
                          .arg(bindings.size()));
        bindings.push_back(model::toRaw(behavior));
    }
    replaceMacro(macro, info.withBindings(std::move(bindings)));
}

void MacrosEditor::setBinding(int macro, int bindingIndex, const model::Behavior& behavior) {
    const model::MacroInfo& info = editedMacro(macro);
    checkBindingIndex(info, bindingIndex);
    logging::info(QStringLiteral("Edit macro:%1, %2, behavior: %3")
                      .arg(macro)
                      .arg(bindingIndex)
                      .arg(behavior.toString()));
    auto bindings = info.bindings;
    bindings[static_cast<std::size_t>(bindingIndex)] = model::toRaw(behavior);
    replaceMacro(macro, info.withBindings(std::move(bindings)));
}

void MacrosEditor::removeBinding(int macro, int bindingIndex) {
    const model::MacroInfo& info = editedMacro(macro);
    checkBindingIndex(info, bindingIndex);
    logging::info(QStringLiteral("Remove macro:%1, %2").arg(macro).arg(bindingIndex));
    auto bindings = info.bindings;
    // Later steps move down by one, so after removing step 1 the former step 2 answers to index 1.
    bindings.erase(bindings.begin() + bindingIndex);
    replaceMacro(macro, info.withBindings(std::move(bindings)));
}

void MacrosEditor::setTapTime(int macro, int milliseconds) {
    // A copy rather than a reference, because the time is changed in place and the undo snapshot
    // must still find the old value in state_.
    model::MacroInfo info = editedMacro(macro);
    logging::info(QStringLiteral("Set macro:%1 tap time to %2 ms").arg(macro).arg(milliseconds));
    info.config.defaultTapMs = milliseconds;
    replaceMacro(macro, std::move(info));
}

void MacrosEditor::setWaitTime(int macro, int milliseconds) {
    model::MacroInfo info = editedMacro(macro);
    logging::info(QStringLiteral("Set macro:%1 wait time to %2 ms").arg(macro).arg(milliseconds));
    info.config.defaultWaitMs = milliseconds;
    replaceMacro(macro, std::move(info));
}

// Swaps the macro with its newest snapshot. After edits A to B to C, undo_ holds [A, B]; one undo
// restores B and leaves [A] in undo_ and [C] in redo_.
void MacrosEditor::undoLastEdit() {
    if (undo_.empty())
        return;
    MacroSnapshot step = std::move(undo_.back());
    undo_.pop_back();
    logging::info(QStringLiteral("Undo macro:%1").arg(step.macro));
    // Saved before putMacro overwrites the macro. No cap is needed here, because entries reach
    // redo_ only out of the capped undo_ and a new edit clears them.
    redo_.push_back({step.macro, editedMacro(step.macro)});
    putMacro(step.macro, std::move(step.info));
}

void MacrosEditor::redoLastUndo() {
    if (redo_.empty())
        return;
    MacroSnapshot step = std::move(redo_.back());
    redo_.pop_back();
    logging::info(QStringLiteral("Redo macro:%1").arg(step.macro));
    // Saves the current macro without touching redo_, so further undone steps remain available.
    pushUndoStep(step.macro);
    putMacro(step.macro, std::move(step.info));
}

MacrosEditor::Discarded MacrosEditor::discardMacroEdits() {
    Discarded discarded{state_, std::move(undo_), std::move(redo_)};
    // Both histories are emptied before replaceState emits, so listeners asking canUndo or canRedo
    // get the new answer.
    undo_.clear();
    redo_.clear();
    replaceState({state_.base, state_.base});
    return discarded;
}

bool MacrosEditor::restoreDiscarded(const Discarded& discarded) {
    // Compares by value, so a discard can still be restored after a reload that brought equal
    // macros.
    if (discarded.state.base != state_.base)
        return false;
    logging::info(QStringLiteral("Restore discarded macro edits"));
    undo_ = discarded.undo;
    redo_ = discarded.redo;
    replaceState(discarded.state);
    return true;
}

void MacrosEditor::rebuild() {
    undo_.clear();
    redo_.clear();
    const auto& macros = loaded_.keymap().macroMap;
    replaceState({macros, macros});
}

// Records an undo step even when the new value equals the old one; macroChanged then stays silent,
// but stateChanged is still sent.
void MacrosEditor::replaceMacro(int macro, model::MacroInfo info) {
    pushUndoStep(macro);
    // A new edit starts a new line of history: what was undone cannot come back on top of it.
    redo_.clear();
    putMacro(macro, std::move(info));
}

void MacrosEditor::pushUndoStep(int macro) {
    // Drops the oldest snapshot before adding one, so a full history of 1000 stays at 1000.
    if (undo_.size() >= static_cast<std::size_t>(historyLimit))
        undo_.erase(undo_.begin());
    undo_.push_back({macro, editedMacro(macro)});
}

void MacrosEditor::putMacro(int macro, model::MacroInfo info) {
    MacrosEditState next = state_;
    // The subscript would create a missing macro, but each path here has already passed
    // editedMacro, which throws for one.
    next.edit[macro] = std::move(info);
    replaceState(std::move(next));
}

void MacrosEditor::replaceState(MacrosEditState next) {
    const MacrosEditState previous = std::move(state_);
    state_ = std::move(next);
    for (const auto& [index, info] : state_.edit) {
        const auto old = previous.edit.find(index);
        if (old == previous.edit.end() || old->second != info)
            Q_EMIT macroChanged(index);
    }
    // The loop above sees only macros in the new state; this one reports those that vanished, for
    // example when a loaded keymap has fewer macros.
    for (const auto& entry : previous.edit) {
        if (!state_.edit.contains(entry.first))
            Q_EMIT macroChanged(entry.first);
    }
    Q_EMIT stateChanged();
}

model::MacroInfo MacrosEditor::macro(int macro) const {
    const auto found = state_.edit.find(macro);
    return found == state_.edit.end() ? defaultMacro() : found->second;
}

// A bad index is an ordinary answer here, whereas setBinding and removeBinding throw for it.
model::Behavior MacrosEditor::macroBehavior(int macro, int bindingIndex) const {
    const auto found = state_.edit.find(macro);
    if (found == state_.edit.end() || bindingIndex < 0 ||
        static_cast<std::size_t>(bindingIndex) >= found->second.bindings.size())
        return model::UndefinedBehavior{};
    return model::behaviorFromRaw(found->second.bindings[static_cast<std::size_t>(bindingIndex)]);
}

model::TextKeyPresses MacrosEditor::keyPressesFromText(const QString& text) const {
    // The layout is asked for on each call, so a switched host language takes effect at once. An
    // empty std::function would throw when called, hence the default layout.
    return model::textKeyPresses(text, hostLayout_ ? hostLayout_() : model::HostLayout{});
}

} // namespace ruzedor::config
