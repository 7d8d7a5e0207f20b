#pragma once

#include "config/edits/edit_counts.h"
#include "config/edits/macros_edit_state.h"
#include "model/behavior/behavior.h"
#include "model/behavior/key_presses_from_text.h"
#include "model/keys/host_layout.h"
#include "model/records/keymap.h"

#include <functional>
#include <QObject>
#include <QString>
#include <vector>

namespace ruzedor::config {

class LoadedConfig;

// The pending macro edits: steps and timing of every macro, with an undo and a redo history of
// whole-macro snapshots. Rebuilt without edits or history whenever the loaded keymap changes. UI
// thread only.
class MacrosEditor : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultTapMs = 30;
    static constexpr int defaultWaitMs = 15;
    // The undo history keeps this many edits, dropping the oldest.
    static constexpr int historyLimit = 1000;

    // `hostLayout` gives the current host keyboard layout for keyPressesFromText.
    MacrosEditor(const LoadedConfig& loaded, std::function<model::HostLayout()> hostLayout,
                 QObject* parent = nullptr);
    ~MacrosEditor() override;

    const MacrosEditState& state() const { return state_; }

    // The edits throw std::out_of_range for a macro or step that does not exist. A full macro
    // refuses addBinding with a log warning only. Timing values are not checked here.
    void addBinding(int macro, const model::Behavior& behavior);
    // Appends several steps as one edit, which one undo takes back (a recording). Refused whole,
    // with a log warning, when they do not all fit; nothing for no steps.
    void addBindings(int macro, const std::vector<model::Behavior>& behaviors);
    void setBinding(int macro, int bindingIndex, const model::Behavior& behavior);
    void removeBinding(int macro, int bindingIndex);
    void setTapTime(int macro, int milliseconds);
    void setWaitTime(int macro, int milliseconds);
    // A macro as it was before an edit (undo) or before an undo (redo), newest last.
    struct MacroSnapshot {
        int macro = 0;
        model::MacroInfo info;
    };
    // Everything discardMacroEdits drops: the edits and both histories.
    struct Discarded {
        MacrosEditState state;
        std::vector<MacroSnapshot> undo;
        std::vector<MacroSnapshot> redo;
    };
    Discarded discardMacroEdits();
    // Puts back what a discard dropped, in place of the current edits; false, changing nothing,
    // when the loaded macros are no longer those it was made on.
    bool restoreDiscarded(const Discarded& discarded);
    // Take back the newest edit, or put back the newest undone one; nothing when there is none.
    // A new edit, a discard or a load clears what can be redone.
    void undoLastEdit();
    void redoLastUndo();
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    // The edited macro, or the default macro when there is none with that index.
    model::MacroInfo macro(int macro) const;
    // The step's behavior; the undefined behavior for a step or macro that does not exist.
    model::Behavior macroBehavior(int macro, int bindingIndex) const;
    bool macroIsDirty() const { return state_.isDirty(); }

    // The key presses that type `text` on the current host keyboard language.
    model::TextKeyPresses keyPressesFromText(const QString& text) const;

Q_SIGNALS:
    // One macro's steps or timing changed.
    void macroChanged(int macro);
    // Any change of the state.
    void stateChanged();

private:
    void rebuild();
    const model::MacroInfo& editedMacro(int macro) const;
    void replaceMacro(int macro, model::MacroInfo info);
    void pushUndoStep(int macro);
    void putMacro(int macro, model::MacroInfo info);
    void replaceState(MacrosEditState next);

    const LoadedConfig& loaded_;
    std::function<model::HostLayout()> hostLayout_;
    MacrosEditState state_;
    std::vector<MacroSnapshot> undo_;
    std::vector<MacroSnapshot> redo_;
};

} // namespace ruzedor::config
