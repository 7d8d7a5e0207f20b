#pragma once

#include "ui/dialogs/edit_questions.h"
#include "ui/widgets/command_bar.h"

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

class KeymapComparison;

// The questions the command bar asks before it replaces, discards or resets the keymap; tests
// answer them. Every `confirm` precedes a destructive step.
struct KeymapQuestions {
    DiscardQuestion discardEdits;
    ActionQuestion confirm;

    // The window's own confirmation dialogs.
    static KeymapQuestions dialogs();
};

// Upload, Download, Undo, Redo, Discard and Manufacture Reset of the keymap, the comparison
// with a file (Dismiss replaces Compare while one is shown), What changed and All layers, and Export
// and Print of the layers as a cheat sheet (the page runs these four; Print only where the build can
// print). Everything is disabled while
// an operation runs; Undo and Redo work on the shown tab's own history, and once that has nothing left Undo
// takes back the last Discard (layers and macros together); Discard needs pending edits. A dot on
// Upload marks a keymap the keyboard does not hold. Ctrl+Z anywhere in `shortcutScope` undoes,
// Ctrl+Shift+Z and Ctrl+Y redo.
class KeymapCommandBar : public CommandBar {
    Q_OBJECT
public:
    KeymapCommandBar(config::AppState& state, KeymapComparison& comparison, KeymapQuestions questions,
                     QWidget* shortcutScope, QWidget* parent = nullptr);

    void setLayerTabSelected(bool selected);

    QAction* exportAction() const { return export_; }
    QAction* printAction() const { return print_; }
    // Checkable: marks the keys edited since the keyboard's keymap and those that differ from the
    // factory keymap.
    QAction* changesAction() const { return changes_; }
    // Shows every layer at once.
    QAction* overviewAction() const { return overview_; }
    bool uploadShowsBadge() const { return hasBadge(upload_); }

private:
    void connectCommands();
    void download();
    void discard();
    void reset();
    void refresh();

    config::AppState& state_;
    KeymapComparison& comparison_;
    KeymapQuestions questions_;
    QAction* upload_ = nullptr;
    QAction* download_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* discard_ = nullptr;
    QAction* reset_ = nullptr;
    QAction* compare_ = nullptr;
    QAction* dismissComparison_ = nullptr;
    QAction* export_ = nullptr;
    QAction* print_ = nullptr;
    QAction* changes_ = nullptr;
    QAction* overview_ = nullptr;
    bool layerTab_ = true;
};

} // namespace ruzedor::ui
