#include "ui/pages/keymap/keymap_command_bar.h"

#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"
#include "config/edits/pending_changes.h"
#include "config/operations/loaded_config.h"
#include "ui/dialogs/config_file_questions.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/dialogs/upload_questions.h"
#include "ui/pages/keymap/keymap_comparison.h"

#include <QAction>

namespace ruzedor::ui {

KeymapQuestions KeymapQuestions::dialogs() {
    return {[](QWidget* parent) { return confirmDiscardEdits(parent); },
            [](QWidget* parent, const QString& label, const QString& content) {
                return confirmDestructive(parent, label, content);
            }};
}

KeymapCommandBar::KeymapCommandBar(config::AppState& state, KeymapComparison& comparison,
                                   KeymapQuestions questions, QWidget* shortcutScope, QWidget* parent)
    : CommandBar(parent)
    , state_(state)
    , comparison_(comparison)
    , questions_(std::move(questions)) {
    //% "Upload"
    upload_ = addCommand(qtTrId("keymapCommandBar.upload.button"),
                         //% "Upload the keymap to the keyboard."
                         qtTrId("keymapCommandBar.upload.tooltip"), QStringLiteral("arrow_upload"));
    upload_->setObjectName(QStringLiteral("uploadAction"));
    //% "Download"
    download_ = addCommand(qtTrId("keymapCommandBar.download.button"),
                           //% "Download the keymap from the keyboard."
                           qtTrId("keymapCommandBar.download.tooltip"), QStringLiteral("arrow_download"));
    download_->setObjectName(QStringLiteral("downloadAction"));
    addSeparator();
    //% "Undo"
    undo_ = addCommand(qtTrId("keymapCommandBar.undo.button"),
                       //% "Undo the last change on this tab (Ctrl+Z)."
                       qtTrId("keymapCommandBar.undo.tooltip.perTab"), QStringLiteral("arrow_undo"));
    undo_->setObjectName(QStringLiteral("undoAction"));
    //% "Redo"
    redo_ = addCommand(qtTrId("keymapCommandBar.redo.button"),
                       //% "Redo the last undone change on this tab (Ctrl+Shift+Z or Ctrl+Y)."
                       qtTrId("keymapCommandBar.redo.tooltip"), QStringLiteral("arrow_redo"));
    redo_->setObjectName(QStringLiteral("redoAction"));
    //% "Discard"
    discard_ = addCommand(qtTrId("keymapCommandBar.clear.button"),
                          //% "Discard all changes."
                          qtTrId("keymapCommandBar.clear.tooltip"), QStringLiteral("delete"));
    discard_->setObjectName(QStringLiteral("discardAction"));
    addSeparator();
    //% "Manufacture Reset"
    reset_ = addCommand(qtTrId("keymapCommandBar.reset.button"),
                        //% "Reset to the default keymap."
                        qtTrId("keymapCommandBar.reset.tooltip"), QStringLiteral("arrow_reset"));
    reset_->setObjectName(QStringLiteral("resetAction"));
    addSeparator();
    //% "Compare with file…"
    compare_ = addCommand(qtTrId("keymapCommandBar.compare.button"),
                          //% "Mark the keys that differ from a configuration file."
                          qtTrId("keymapCommandBar.compare.tooltip"), QStringLiteral("square_multiple"));
    compare_->setObjectName(QStringLiteral("compareAction"));
    //% "Dismiss comparison"
    dismissComparison_ =
        addCommand(qtTrId("keymapCommandBar.dismissComparison.button"),
                   //% "Stop marking the keys that differ from the file."
                   qtTrId("keymapCommandBar.dismissComparison.tooltip"), QStringLiteral("dismiss"));
    dismissComparison_->setObjectName(QStringLiteral("dismissComparisonAction"));
    //% "Export layers…"
    export_ = addCommand(qtTrId("keymapCommandBar.export.button"),
                         //% "Write the layers as a cheat sheet: PDF, SVG or PNG."
                         qtTrId("keymapCommandBar.export.tooltip"), QStringLiteral("document_arrow_right"));
    //% "Print…"
    print_ = addCommand(qtTrId("keymapCommandBar.print.button"),
                        //% "Print the layers as a cheat sheet, one page per layer."
                        qtTrId("keymapCommandBar.print.tooltip"), QStringLiteral("print"));
    //% "What changed"
    changes_ = addCommand(
        qtTrId("keymapCommandBar.changes.button"),
        //% "Mark the keys edited but not yet uploaded, and the keys that differ from the factory keymap."
        qtTrId("keymapCommandBar.changes.tooltip"), QStringLiteral("checkmark"));
    changes_->setCheckable(true);
    //% "All layers"
    overview_ = addCommand(qtTrId("keymapCommandBar.overview.button"),
                           //% "Show every layer at once; pick one to edit it."
                           qtTrId("keymapCommandBar.overview.tooltip"), QStringLiteral("layer"));
    // The bar is full at the start size and its overflow menu is easy to miss: the page shows these
    // beside the layer picture instead (the actions keep their names, glyphs and enabled states).
    export_->setObjectName(QStringLiteral("exportAction"));
    print_->setObjectName(QStringLiteral("printAction"));
    changes_->setObjectName(QStringLiteral("changesAction"));
    overview_->setObjectName(QStringLiteral("overviewAction"));
    for (QAction* shownByThePage : {export_, print_, changes_, overview_}) {
        removeAction(shownByThePage);
    }
    undo_->setShortcut(QKeySequence::Undo);
    undo_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    shortcutScope->addAction(undo_);
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    shortcutScope->addAction(redo_);
    connectCommands();
    refresh();
}

void KeymapCommandBar::connectCommands() {
    config::AppPageController& controller = state_.controller();
    connect(upload_, &QAction::triggered, this, [this] {
        if (mayUpload(window(), state_, upload_->text(), questions_.confirm)) {
            state_.controller().uploadKeymap();
        }
    });
    connect(download_, &QAction::triggered, this, &KeymapCommandBar::download);
    // Each tab undoes and redoes its own edits.
    connect(undo_, &QAction::triggered, &controller,
            [this, &controller] { layerTab_ ? controller.undoLayerEdit() : controller.undoMacroEdit(); });
    connect(redo_, &QAction::triggered, &controller,
            [this, &controller] { layerTab_ ? controller.redoLayerEdit() : controller.redoMacroEdit(); });
    connect(discard_, &QAction::triggered, this, &KeymapCommandBar::discard);
    connect(reset_, &QAction::triggered, this, &KeymapCommandBar::reset);
    connect(compare_, &QAction::triggered, this, [this, &controller] {
        if (const std::optional<QString> path = askConfigFileToOpen(state_)) {
            controller.compareWithConfigFile(*path);
        }
    });
    connect(dismissComparison_, &QAction::triggered, &comparison_, &KeymapComparison::dismiss);
    connect(&comparison_, &KeymapComparison::changed, this, &KeymapCommandBar::refresh);
    connect(&controller, &config::AppPageController::stateChanged, this, &KeymapCommandBar::refresh);
    connect(&state_.macrosEditor(), &config::MacrosEditor::stateChanged, this, &KeymapCommandBar::refresh);
    connect(&state_.layersEditor(), &config::LayersEditor::stateChanged, this, &KeymapCommandBar::refresh);
    connect(&controller.discardedEdits(), &config::DiscardedEdits::changed, this, &KeymapCommandBar::refresh);
    connect(&state_.pendingChanges(), &config::PendingChanges::changed, this, &KeymapCommandBar::refresh);
    connect(&state_.loadedConfig(), &config::LoadedConfig::isLoadedChanged, this, &KeymapCommandBar::refresh);
}

void KeymapCommandBar::download() {
    if (mayReplaceEdits(window(), state_, ReplacedPart::keymap, questions_.discardEdits)) {
        state_.controller().downloadKeymap();
    }
}

void KeymapCommandBar::discard() {
    if (mayDiscardEdits(window(), state_.pendingChanges().keymapEdits(), discard_->text(),
                        questions_.confirm)) {
        state_.controller().discardKeymapEdits();
    }
}

void KeymapCommandBar::reset() {
    if (questions_.confirm(
            window(),
            //% "Manufacture Reset"
            qtTrId("keymapCommandBar.dialog.button"),
            //% "Reset the keymap of the currently connected keyboard to the initial factory defaults."
            qtTrId("keymapCommandBar.dialog.content"))) {
        state_.controller().resetKeymap();
    }
}

void KeymapCommandBar::setLayerTabSelected(bool selected) {
    layerTab_ = selected;
    refresh();
}

void KeymapCommandBar::refresh() {
    const bool busy = state_.controller().isBusy();
    const bool dirty = state_.pendingChanges().keymapIsEdited();
    upload_->setEnabled(!busy);
    download_->setEnabled(!busy);
    const config::LayersEditor& layers = state_.layersEditor();
    const config::MacrosEditor& macros = state_.macrosEditor();
    // With no edit of its own left, either tab's Undo takes back the last Discard.
    const bool discardUndoable = state_.controller().discardedEdits().canUndoKeymapDiscard();
    undo_->setEnabled(!busy &&
                      ((layerTab_ ? layers.layerMapIsDirty() : macros.canUndo()) || discardUndoable));
    redo_->setEnabled(!busy && (layerTab_ ? layers.canRedo() : macros.canRedo()));
    discard_->setEnabled(!busy && dirty);
    reset_->setEnabled(!busy);
    compare_->setEnabled(!busy);
    // A cheat sheet draws the configuration shown; there is none before the first load.
    const bool loaded = state_.loadedConfig().isLoaded();
    export_->setEnabled(!busy && loaded);
    print_->setEnabled(!busy && loaded);
    changes_->setEnabled(loaded);
    overview_->setEnabled(!busy && loaded);
    // Dismiss takes Compare's place while a comparison is shown: the bar keeps its width, so
    // Dismiss never lands in the bar's overflow menu.
    compare_->setVisible(!comparison_.isActive());
    dismissComparison_->setVisible(comparison_.isActive());
    const config::PendingChanges::Parts keymap =
        config::PendingChanges::Part::layers | config::PendingChanges::Part::macros;
    setBadge(upload_, state_.pendingChanges().notOnKeyboard().testAnyFlags(keymap));
}

} // namespace ruzedor::ui
