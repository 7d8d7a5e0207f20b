#include "ui/shell/global_action_menu.h"

#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/operations/loaded_config.h"
#include "config/operations/online_status_monitor.h"
#include "ui/dialogs/config_file_questions.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/dialogs/edit_questions.h"
#include "ui/dialogs/history_dialog.h"
#include "ui/dialogs/upload_questions.h"
#include "ui/shell/menu_key_opener.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"

#include <QEvent>
#include <QMenu>

namespace ruzedor::ui {

GlobalActionMenu::GlobalActionMenu(config::AppState& state, QWidget* parent)
    : QToolButton(parent)
    , state_(state) {
    setFixedSize(40, 36);
    setIconSize(QSize(20, 20));
    setPopupMode(QToolButton::InstantPopup);
    menu_ = new QMenu(this);
    fileMenu_ = menu_->addMenu(QString());
    fileMenu_->setToolTipsVisible(true);
    save_ = addItem(fileMenu_, QStringLiteral("save"));
    save_->setObjectName(QStringLiteral("saveAction"));
    open_ = addItem(fileMenu_, QStringLiteral("folder_open"));
    open_->setObjectName(QStringLiteral("openAction"));
    history_ = addItem(fileMenu_, QStringLiteral("arrow_clockwise"));
    keyboardMenu_ = menu_->addMenu(QString());
    keyboardMenu_->setToolTipsVisible(true);
    upload_ = addItem(keyboardMenu_, QStringLiteral("arrow_upload"));
    upload_->setObjectName(QStringLiteral("uploadAllAction"));
    download_ = addItem(keyboardMenu_, QStringLiteral("arrow_download"));
    download_->setObjectName(QStringLiteral("downloadAllAction"));
    keyboardMenu_->addSeparator();
    reset_ = addItem(keyboardMenu_, QStringLiteral("arrow_reset"));
    reset_->setObjectName(QStringLiteral("resetAllAction"));
    // Save always asks where to write (with a new suggested name), so it is Save As as well.
    save_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // A menu's shortcuts work only while it shows; the button keeps them alive in the whole window.
    for (QAction* action : {save_, open_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    new MenuKeyOpener(*this);
    retranslate();
    setMenu(menu_);

    config::AppPageController& controller = state_.controller();
    connect(save_, &QAction::triggered, this, &GlobalActionMenu::saveFile);
    connect(open_, &QAction::triggered, this, &GlobalActionMenu::openFile);
    connect(history_, &QAction::triggered, this, [this] { showHistory(window(), state_); });
    connect(upload_, &QAction::triggered, this, [this] {
        //% "Upload all settings being edited to the connected keyboard."
        QString content = qtTrId("globalActionMenu.keyboard.upload.dialog.content");
        if (const QString notes = uploadNotes(state_); !notes.isEmpty()) {
            content += QStringLiteral("\n\n") + notes;
        }
        //% "Upload All"
        if (confirm(window(), qtTrId("globalActionMenu.keyboard.upload.dialog.button"), content)) {
            state_.controller().uploadAll();
        }
    });
    connect(download_, &QAction::triggered, this, [this] {
        if (confirm(window(),
                    //% "Download All"
                    qtTrId("globalActionMenu.keyboard.download.dialog.button"),
                    //% "Download all settings from the connected keyboard."
                    qtTrId("globalActionMenu.keyboard.download.dialog.content")) &&
            mayReplaceEdits(window(), state_, ReplacedPart::everything)) {
            state_.controller().downloadAll();
        }
    });
    connect(reset_, &QAction::triggered, this, [this] {
        if (confirmDestructive(
                window(),
                //% "Reset All"
                qtTrId("globalActionMenu.keyboard.reset.dialog.button"),
                //% "Reset all settings of the connected keyboard to the initial factory defaults."
                qtTrId("globalActionMenu.keyboard.reset.dialog.content"))) {
            state_.controller().resetAll();
        }
    });
    connect(&controller, &config::AppPageController::stateChanged, this, &GlobalActionMenu::refreshEnabled);
    connect(&state_.loadedConfig(), &config::LoadedConfig::isLoadedChanged, this,
            &GlobalActionMenu::refreshEnabled);
    connect(&state_.onlineStatus(), &config::OnlineStatusMonitor::isOnlineChanged, this,
            &GlobalActionMenu::refreshEnabled);
    refreshEnabled();
    refreshIcons();
}

QAction* GlobalActionMenu::addItem(QMenu* menu, const QString& iconName) {
    QAction* action = menu->addAction(QString());
    action->setData(iconName);
    return action;
}

void GlobalActionMenu::retranslate() {
    //% "Menu"
    setAccessibleName(qtTrId("shell.globalMenu.button"));
    setToolTip(accessibleName());
    //% "File"
    fileMenu_->setTitle(qtTrId("globalActionMenu.file.label"));
    //% "Keyboard"
    keyboardMenu_->setTitle(qtTrId("globalActionMenu.keyboard.label"));
    const auto name = [](QAction* action, const QString& label, const QString& tooltip) {
        action->setText(label);
        action->setToolTip(tooltip);
        action->setStatusTip(tooltip);
    };
    //% "Save"
    name(save_, qtTrId("globalActionMenu.save.label"),
         //% "Save all settings being edited to a file."
         qtTrId("globalActionMenu.save.tooltip"));
    //% "Open"
    name(open_, qtTrId("globalActionMenu.open.label"),
         //% "Restore all settings from a saved file."
         qtTrId("globalActionMenu.open.tooltip"));
    //% "History"
    name(history_, qtTrId("globalActionMenu.history.label"),
         //% "Open one of the backups saved before each upload and reset."
         qtTrId("globalActionMenu.history.tooltip"));
    //% "Upload All"
    name(upload_, qtTrId("globalActionMenu.keyboard.upload.label"),
         //% "Upload all settings being edited to the keyboard."
         qtTrId("globalActionMenu.keyboard.upload.tooltip"));
    //% "Download All"
    name(download_, qtTrId("globalActionMenu.keyboard.download.label"),
         //% "Download all settings from the keyboard."
         qtTrId("globalActionMenu.keyboard.download.tooltip"));
    //% "Reset All"
    name(reset_, qtTrId("globalActionMenu.keyboard.reset.label"),
         //% "Reset all settings of the keyboard to the initial factory defaults."
         qtTrId("globalActionMenu.keyboard.reset.tooltip"));
}

void GlobalActionMenu::refreshEnabled() {
    const bool loaded = state_.loadedConfig().isLoaded();
    // The entries, not the button, go while an operation runs: a disabled button would pass the
    // keyboard focus on to the window buttons, and it could not come back when the work is done.
    const bool idle = !state_.controller().isBusy();
    save_->setEnabled(idle && loaded);
    upload_->setEnabled(idle && loaded);
    // A reset rescues a keyboard whose configuration cannot be loaded: it needs only an answer.
    reset_->setEnabled(idle && (loaded || state_.onlineStatus().isOnline()));
    for (QAction* action : {open_, history_, download_}) {
        action->setEnabled(idle);
    }
}

void GlobalActionMenu::refreshIcons() {
    const QColor color = currentTheme().text;
    setIcon(tintedIcon(QStringLiteral("more_horizontal"), color, 20));
    for (QAction* action : {save_, open_, history_, upload_, download_, reset_}) {
        action->setIcon(tintedIcon(action->data().toString(), color, 16));
    }
}

void GlobalActionMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        refreshIcons();
    } else if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QToolButton::changeEvent(event);
}

void GlobalActionMenu::openFile() {
    if (!mayReplaceEdits(window(), state_, ReplacedPart::everything)) {
        return;
    }
    if (const std::optional<QString> path = askConfigFileToOpen(state_)) {
        state_.controller().openConfigFile(*path);
    }
}

void GlobalActionMenu::saveFile() {
    if (const std::optional<QString> path = askConfigFileToSave(state_)) {
        state_.controller().saveConfigFile(*path);
    }
}

} // namespace ruzedor::ui
