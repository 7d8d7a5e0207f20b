/*
 * Builds the toolbar for the device settings and connects its commands to the page controller.
 * Upload, download, discard and reset each pass a question first and reach the controller only
 * when it returns true; undo goes straight to the store of discarded edits. Signals from the
 * controller, the editor, the discarded edits and the pending changes all lead to refresh(), which
 * works out every command's enabled state and the upload badge anew from the shared AppState.
 */
#include "ui/pages/device/device_config_command_bar.h"

#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/edits/device_config_editor.h"
#include "config/edits/pending_changes.h"
#include "config/operations/loaded_config.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/dialogs/edit_questions.h"
#include "ui/dialogs/upload_questions.h"

#include <QAction>

namespace ruzedor::ui {
DeviceConfigCommandBar::DeviceConfigCommandBar(config::AppState& state, QWidget* parent)
    : CommandBar(parent)
    , state_(state) {
    //% "Upload"
    upload_ = addCommand(qtTrId("deviceConfigCommandBar.upload.button"),
                         //% "Upload the settings to the keyboard."
                         qtTrId("deviceConfigCommandBar.upload.tooltip"), QStringLiteral("arrow_upload"));
    // Unlike the label, the object name does not change with the language, so the action can be
    // found by it.
    upload_->setObjectName(QStringLiteral("uploadAction"));
    //% "Download"
    download_ =
        addCommand(qtTrId("deviceConfigCommandBar.download.button"),
                   //% "Download the settings from the keyboard."
                   qtTrId("deviceConfigCommandBar.download.tooltip"), QStringLiteral("arrow_download"));
    download_->setObjectName(QStringLiteral("downloadAction"));
    addSeparator();
    //% "Undo"
    undo_ = addCommand(qtTrId("deviceConfigCommandBar.undo.button"),
                       //% "Bring back the settings the last Discard dropped."
                       qtTrId("deviceConfigCommandBar.undo.tooltip"), QStringLiteral("arrow_undo"));
    undo_->setObjectName(QStringLiteral("undoAction"));
    //% "Discard"
    discard_ = addCommand(qtTrId("deviceConfigCommandBar.clear.button"),
                          //% "Discard all changes."
                          qtTrId("deviceConfigCommandBar.clear.tooltip"), QStringLiteral("delete"));
    discard_->setObjectName(QStringLiteral("discardAction"));
    addSeparator();
    //% "Manufacture Reset"
    reset_ = addCommand(qtTrId("deviceConfigCommandBar.reset.button"),
                        //% "Reset to the default device settings."
                        qtTrId("deviceConfigCommandBar.reset.tooltip"), QStringLiteral("arrow_reset"));
    reset_->setObjectName(QStringLiteral("resetAction"));

    config::AppPageController& controller = state_.controller();
    // window() is looked up at the click, so the question appears over whatever window holds the
    // bar by then. mayUpload() returns true without asking when there is nothing to say.
    connect(upload_, &QAction::triggered, this, [this] {
        if (mayUpload(window(), state_, upload_->text())) {
            state_.controller().uploadDeviceConfig();
        }
    });
    // A download replaces the device settings being edited, so the user may have to agree first.
    connect(download_, &QAction::triggered, this, [this] {
        if (mayReplaceEdits(window(), state_, ReplacedPart::deviceConfig)) {
            state_.controller().downloadDeviceConfig();
        }
    });
    // The question gets the pending device edits and the command's own label.
    connect(discard_, &QAction::triggered, this, [this] {
        if (mayDiscardEdits(window(), state_.deviceConfigEditor().deviceEdits(), discard_->text())) {
            state_.controller().discardDeviceConfigEdits();
        }
    });
    // Needs no question, as it brings settings back; refresh() enables it only while there is a
    // discard to undo.
    connect(undo_, &QAction::triggered, &controller.discardedEdits(),
            &config::DiscardedEdits::undoDeviceDiscard);
    // Asks every time, whether or not there are edits, because the reset acts on the keyboard
    // itself.
    connect(reset_, &QAction::triggered, this, [this] {
        if (confirmDestructive(window(),
                               //% "Manufacture Reset"
                               qtTrId("deviceConfigCommandBar.dialog.button"),
                               //% "Reset the device settings of the currently connected keyboard "
                               //% "to the initial factory defaults."
                               qtTrId("deviceConfigCommandBar.dialog.content"))) {
            state_.controller().resetDeviceConfig();
        }
    });
    // Each source below feeds a value that refresh() reads; without its connection a button or the
    // badge would go stale.
    connect(&controller, &config::AppPageController::stateChanged, this, &DeviceConfigCommandBar::refresh);
    connect(&controller.discardedEdits(), &config::DiscardedEdits::changed, this,
            &DeviceConfigCommandBar::refresh);
    connect(&state_.deviceConfigEditor(), &config::DeviceConfigEditor::deviceConfigIsDirtyChanged, this,
            &DeviceConfigCommandBar::refresh);
    connect(&state_.pendingChanges(), &config::PendingChanges::changed, this,
            &DeviceConfigCommandBar::refresh);
    // Sets the first state, since the signals report only later changes.
    refresh();
}

// Reads everything afresh and keeps no state of its own, so it may run at any time and in any
// order of signals.
void DeviceConfigCommandBar::refresh() {
    // While an operation runs, all five commands are off, so a second one cannot be started from
    // this bar.
    const bool busy = state_.controller().isBusy();
    const bool dirty = state_.deviceConfigEditor().deviceConfigIsDirty();
    upload_->setEnabled(!busy);
    download_->setEnabled(!busy);
    undo_->setEnabled(!busy && state_.controller().discardedEdits().canUndoDeviceDiscard());
    discard_->setEnabled(!busy && dirty);
    reset_->setEnabled(!busy);
    // The badge marks device settings that are not on the keyboard yet. It does not depend on
    // `busy`, so it stays during an operation.
    setBadge(upload_,
             state_.pendingChanges().notOnKeyboard().testFlag(config::PendingChanges::Part::deviceConfig));
}

} // namespace ruzedor::ui
