#include "ui/shell/root_navigation_page.h"

#include "base/log.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/edits/pending_changes.h"
#include "config/operations/loaded_config.h"
#include "config/operations/progress_text.h"
#include "model/records/ruzedor_config.h"
#include "ui/dialogs/backup_question.h"
#include "ui/dialogs/config_file_questions.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/shell/global_action_menu.h"
#include "ui/shell/info_bar_presenter.h"
#include "ui/shell/navigation_pane.h"
#include "ui/shell/page_host.h"
#include "ui/shell/repair_notices.h"
#include "ui/shell/router.h"
#include "ui/shell/shortcuts_behind_dialogs.h"
#include "ui/shell/title_bar.h"
#include "ui/widgets/busy_overlay.h"

#include <optional>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <utility>

namespace ruzedor::ui {
namespace {

constexpr int successMilliseconds = 3000;
constexpr int errorMilliseconds = 10000;
// Below this window width the pane shows its icons only.
constexpr int compactPaneBelowWidth = 1008;

const QStringList& itemTargets() {
    static const QStringList targets{routes::home, routes::keymap, routes::deviceConfig, routes::keyTester};
    return targets;
}

const QStringList& footerTargets() {
    static const QStringList targets{routes::settings};
    return targets;
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The quit question's content: plain, or naming the parts whose edits quitting would lose.
QString quitQuestion(config::PendingChanges::Parts unsaved) {
    using Part = config::PendingChanges::Part;
    if (!unsaved) {
        //% "Are you sure you want to quit the application?"
        return qtTrId("common.widget.appQuit.content");
    }
    QStringList parts;
    if (unsaved.testFlag(Part::layers)) {
        //% "keymap"
        parts << qtTrId("common.widget.pendingPart.keymap");
    }
    if (unsaved.testFlag(Part::macros)) {
        //% "macros"
        parts << qtTrId("common.widget.pendingPart.macros");
    }
    if (unsaved.testFlag(Part::deviceConfig)) {
        //% "device settings"
        parts << qtTrId("common.widget.pendingPart.deviceConfig");
    }
    //% ", "
    const QString separator = qtTrId("common.widget.pendingPart.separator");
    //% "These edits are neither uploaded to the keyboard nor saved to a file: %1.\nQuit and lose the edits?"
    return qtTrId("common.widget.appQuitEdits.content").arg(parts.join(separator));
}

} // namespace

RootNavigationPage::RootNavigationPage(config::AppState& state, PageFactory factory, UrlOpener openUrl,
                                       QWidget* parent)
    : QWidget(parent)
    , state_(state)
    , router_(new Router(this))
    , factory_(std::move(factory))
    , openUrl_(std::move(openUrl)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    titleBar_ = new TitleBar(true, this);
    menu_ = new GlobalActionMenu(state_, titleBar_);
    new ShortcutsBehindDialogs(this);
    menu_->setObjectName(QStringLiteral("globalActionMenu"));
    titleBar_->addTrailing(menu_);
    column->addWidget(titleBar_);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    pane_ = new NavigationPane(this);
    pane_->setObjectName(QStringLiteral("navigationPane"));
    for (const QString& icon : {QStringLiteral("home"), QStringLiteral("keyboard"),
                                QStringLiteral("keyboard_layout_split"), QStringLiteral("checkmark")}) {
        pane_->addItem(icon, QString());
    }
    pane_->addFooter(QStringLiteral("settings"), QString());
    pane_->addFooter(QStringLiteral("book_open"), QString());
    nameEntries();
    row->addWidget(pane_);
    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    host_ = new PageHost(factory_, body);
    host_->setObjectName(QStringLiteral("pageHost"));
    bodyLayout->addWidget(host_);
    //% "Communicating with Ruzedor. Do not disconnect the USB cable."
    overlay_ = new BusyOverlay(qtTrId("common.loadingMessage"), body);
    overlay_->setObjectName(QStringLiteral("busyOverlay"));
    infoBars_ = new InfoBarPresenter(body);
    repairNotices_ = new RepairNotices(state_, *infoBars_, *router_, *host_, this);
    row->addWidget(body, 1);
    column->addLayout(row, 1);

    connect(pane_, &NavigationPane::entryActivated, this, &RootNavigationPage::activateEntry);
    connect(router_, &Router::locationChanged, this, &RootNavigationPage::showLocation);
    config::LoadedConfig& loaded = state_.loadedConfig();
    connect(&loaded, &config::LoadedConfig::isLoadedChanged, this, &RootNavigationPage::refreshEntries);
    connect(&loaded, &config::LoadedConfig::configChanged, this, &RootNavigationPage::onConfigChanged);
    config::AppPageController& controller = state_.controller();
    connect(&controller, &config::AppPageController::stateChanged, this,
            &RootNavigationPage::onOperationState);
    connect(&loaded, &config::LoadedConfig::progress, overlay_, [this](const link::ProgressReport& report) {
        overlay_->setProgress(report.done, report.planned, config::progressText(report));
    });
    // A backup compared from the history is shown on the keymap page, which must listen first.
    connect(&loaded, &config::LoadedConfig::comparisonStarting, this, [this] {
        if (router_->location() != routes::keymap)
            router_->go(routes::keymap);
    });
    connect(host_, &PageHost::noticeRequested, infoBars_,
            [this](Severity severity, const QString& title, const QString& content) {
                infoBars_->show(severity, title, content,
                                severity == Severity::error ? errorMilliseconds : successMilliseconds);
            });
    // Asked once the failure has been shown, outside the signal that reports it.
    connect(
        &controller, &config::AppPageController::operationFinished, this,
        [this](const config::OperationState& finished) {
            if (std::exchange(quitAfterSave_, false) && finished.isDone()) {
                quitConfirmed_ = true;
                window()->close();
                return;
            }
            offerWriteWithoutBackup(window(), state_);
            offerRepairOfInterruptedWrite(window(), state_);
        },
        Qt::QueuedConnection);
    refreshEntries();
    showLocation(router_->location());
}

RootNavigationPage::~RootNavigationPage() = default;

void RootNavigationPage::activateEntry(int index) {
    switch (index) {
    case home:
        return router_->go(routes::home);
    case keymap:
        return router_->go(routes::keymap);
    case deviceConfig:
        return router_->go(routes::deviceConfig);
    case keyTester:
        return router_->go(routes::keyTester);
    case settings:
        return router_->go(routes::settings);
    case docs:
        openUrl_(extractBundledDocument(userGuideDocument, bundledDocumentFolder()));
        return;
    default:
        return;
    }
}

void RootNavigationPage::showLocation(const QString& path) {
    host_->showRoute(path);
    pane_->setSelectedIndex(selectedPaneIndex(path, itemTargets(), footerTargets()));
}

void RootNavigationPage::refreshEntries() {
    const bool loaded = state_.loadedConfig().isLoaded();
    pane_->setEntryEnabled(keymap, loaded);
    pane_->setEntryEnabled(deviceConfig, loaded);
    pane_->setEntryEnabled(keyTester, loaded);
}

void RootNavigationPage::onConfigChanged() {
    logging::debug(QStringLiteral("detect ruzedor config changed"));
    if (router_->location() != routes::home) {
        return;
    }
    if (state_.loadedConfig().config() == model::emptyConfig()) {
        logging::warning(QStringLiteral("ruzedor config is maybe empty"));
    }
    logging::info(QStringLiteral("redirect to KeymapEditorPage"));
    router_->go(routes::keymap);
}

void RootNavigationPage::onOperationState(const config::OperationState& state) {
    logging::debug(QStringLiteral("Call AsyncValueUI by isLoading: ") + flag(state.isBusy()) +
                   QStringLiteral(", hasError: ") + flag(state.isFailed()) + QStringLiteral(", hasValue: ") +
                   flag(state.isDone()));
    overlay_->setProgress(0, 0);
    // Nothing behind the overlay takes the keyboard focus while an operation runs. The overlay takes
    // the focus before the page is disabled and gives it back after the page is enabled again, so
    // it returns to the control that had it.
    if (state.isBusy())
        overlay_->setVisible(true);
    host_->setEnabled(!state.isBusy());
    pane_->setEnabled(!state.isBusy());
    if (!state.isBusy())
        overlay_->setVisible(false);
    // Consumed on every end, so a read's repairs are never shown after a later operation.
    const bool noticeShown = repairNotices_->showFor(state, errorMilliseconds);
    if (state.isFailed() && state.error) {
        const model::KeyboardException& error = *state.error;
        logging::error(QStringLiteral("operation failed"), error.toString());
        if (!noticeShown) {
            infoBars_->show(Severity::error, model::keyboardErrorMessage(error.kind()), error.detailText(),
                            errorMilliseconds);
        }
    } else if (noticeShown) {
        // The repairs' warning bar says what the read brought; it stands for the success bar.
    } else if (state.isDone() && state.loadedNotOnKeyboard) {
        //% "The configuration is open. It is not on the keyboard yet."
        infoBars_->show(Severity::informational, qtTrId("shell.infoBar.openNotOnKeyboard.title"),
                        //% "Upload it to write it to the keyboard."
                        qtTrId("shell.infoBar.openNotOnKeyboard.content"), successMilliseconds);
    } else if (state.isDone()) {
        //% "Success!"
        infoBars_->show(Severity::success, qtTrId("shell.infoBar.success"), QString(), successMilliseconds);
    }
}

bool RootNavigationPage::askQuit() {
    if (quitConfirmed_) {
        return true;
    }
    if (quitQuestionOpen_ || quitAfterSave_) {
        return false;
    }
    quitQuestionOpen_ = true;
    const config::PendingChanges::Parts unsaved = state_.pendingChanges().unsaved();
    //% "Quit and lose the edits"
    const QString quitLosingEdits = qtTrId("common.widget.appQuitEdits.button");
    //% "Yes"
    const QString quitLabel = unsaved ? quitLosingEdits : qtTrId("common.widget.yes");
    // Quitting is never the default, least of all when it loses edits.
    //% "Quit"
    ContentDialog dialog(qtTrId("common.widget.appQuit.title"), quitQuestion(unsaved), quitLabel,
                         //% "Cancel"
                         qtTrId("common.widget.cancel"), window(), ContentDialog::DefaultButton::secondary);
    constexpr int saveFirst = 2;
    if (unsaved) {
        //% "Save…"
        dialog.addActionButton(qtTrId("common.widget.appQuitEdits.save"), saveFirst)
            ->setObjectName(QStringLiteral("saveBeforeQuitButton"));
    }
    const int answer = dialog.exec();
    quitQuestionOpen_ = false;
    if (answer == saveFirst) {
        // The window closes once the file is written; a failure is reported and the window stays.
        if (const std::optional<QString> path = askConfigFileToSave(state_)) {
            quitAfterSave_ = true;
            state_.controller().saveConfigFile(*path);
        }
        return false;
    }
    return answer == QDialog::Accepted;
}

void RootNavigationPage::nameEntries() {
    //% "Home"
    pane_->setEntryText(home, qtTrId("rootNavigationPage.panel.home.title"));
    //% "Keymap"
    pane_->setEntryText(keymap, qtTrId("rootNavigationPage.panel.keymap.title"));
    //% "Device"
    pane_->setEntryText(deviceConfig, qtTrId("rootNavigationPage.panel.deviceConfig.title"));
    //% "Key Tester"
    pane_->setEntryText(keyTester, qtTrId("rootNavigationPage.panel.keyTester.title"));
    //% "Application Settings"
    pane_->setEntryText(settings, qtTrId("rootNavigationPage.panel.settings.title"));
    //% "Docs"
    pane_->setEntryText(docs, qtTrId("common.hyperLinkText.docsSite"));
}

void RootNavigationPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        nameEntries();
        if (repairNotices_ != nullptr)
            repairNotices_->retranslate();
    }
    QWidget::changeEvent(event);
}

void RootNavigationPage::resizeEvent(QResizeEvent* event) {
    pane_->setCompact(event->size().width() < compactPaneBelowWidth);
    QWidget::resizeEvent(event);
}

} // namespace ruzedor::ui
