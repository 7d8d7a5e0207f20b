/*
 * Builds the start page from an interrupted-write bar, two load buttons, a keyboard chooser and a
 * status area, and keeps that area in step with the online monitor. Results arrive through
 * OnlineStatusMonitor::statusChanged and end in showStatus, which replaces a single content
 * widget. Hotplug events pass through a settling timer into lookAgain, which is put off while an
 * operation is busy. The constructor creates the widgets before it connects and starts the
 * monitor, because the slots use them; the destructor stops the monitor again.
 */
#include "ui/pages/home/home_page.h"

#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/operations/keyboard_choice.h"
#include "config/operations/online_status_monitor.h"
#include "config/operations/operation_state.h"
#include "keyboard_link/device_hotplug.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "ui/dialogs/config_file_questions.h"
#include "ui/dialogs/edit_questions.h"
#include "ui/dialogs/history_dialog.h"
#include "ui/dialogs/interrupted_write_bar.h"
#include "ui/pages/home/keyboard_chooser.h"
#include "ui/pages/home/keyboard_status_card.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/flow_layout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace ruzedor::ui {
namespace {

// Long enough to take one plug's events together, short enough to show the change within a second.
constexpr int hotplugSettleMs = 300;

QPushButton* makeLargeButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setProperty("role", QStringLiteral("primary"));
    button->setIconSize(QSize(24, 24));
    button->setMinimumSize(260, 60);
    button->setStyleSheet(QStringLiteral("QPushButton { font-size: 15px; padding: 8px 16px; }"));
    return button;
}

// The model's name for a product code, or nothing for a code of no known model.
std::optional<QString> knownModelName(int productCode) {
    // An unknown code surfaces as an exception. It is turned into an empty optional here, so
    // showStatus can leave the area empty instead of letting the exception escape from a slot.
    try {
        return model::modelName(productCode);
    } catch (const model::KeyboardException&) {
        return std::nullopt;
    }
}

} // namespace

HomePage::HomePage(config::AppState& state, QWidget* parent)
    //% "RUZEDOR TOOL"
    : PageScaffold(qtTrId("configLoadPage.title"), parent)
    , state_(state) {
    bodyLayout()->addWidget(new InterruptedWriteBar(state_, this));
    buildButtons();
    buildStatusSection();
    bodyLayout()->addStretch(1);
    // Sets icons on both load buttons and the refresh button, so it has to follow both build
    // calls; later passes come from changeEvent.
    refreshIcons();

    config::OnlineStatusMonitor& monitor = state_.onlineStatus();
    connect(&monitor, &config::OnlineStatusMonitor::statusChanged, this, &HomePage::showStatus);
    connect(&monitor, &config::OnlineStatusMonitor::isOnlineChanged, fromKeyboard_, &QPushButton::setEnabled);
    // The connections above deliver only later signals. The monitor may already hold a result, so
    // the button and the status area are filled from it by hand.
    fromKeyboard_->setEnabled(monitor.isOnline());
    if (monitor.latestStatus()) {
        showStatus(*monitor.latestStatus());
    }

    // Comes before start(), so that the results of the polling find these connections in place.
    watchKeyboards();
    monitor.start();
}

HomePage::~HomePage() {
    // The page does not own the monitor, so the polling begun in the constructor is ended
    // explicitly.
    state_.onlineStatus().stop();
}

void HomePage::watchKeyboards() {
    config::KeyboardChoice& choice = state_.keyboardChoice();
    config::OnlineStatusMonitor& monitor = state_.onlineStatus();
    // A new choice is shown at once; a chosen keyboard that went away falls back the same way.
    connect(&choice, &config::KeyboardChoice::choiceChanged, this,
            [this] { state_.onlineStatus().refresh(); });
    // Whether the chooser stands in for the status message depends on the list.
    connect(&choice, &config::KeyboardChoice::keyboardsChanged, this, [this] {
        // Without a first result there is nothing to redraw; the status follows through
        // statusChanged.
        if (const auto& status = state_.onlineStatus().latestStatus())
            showStatus(*status);
    });
    // The poll notices keyboards coming and going even without hotplug events.
    connect(&monitor, &config::OnlineStatusMonitor::statusChanged, this,
            [this] { state_.keyboardChoice().refreshIfChanged(); });
    hotplugSettle_ = new QTimer(this);
    hotplugSettle_->setSingleShot(true);
    hotplugSettle_->setInterval(hotplugSettleMs);
    // Starting a running timer restarts it, so events at 0, 100 and 250 ms lead to one lookAgain
    // at about 550 ms. The overload without arguments keeps the interval set above.
    connect(&state_.hotplug(), &link::DeviceHotplug::devicesChanged, hotplugSettle_,
            qOverload<>(&QTimer::start));
    connect(hotplugSettle_, &QTimer::timeout, this, &HomePage::lookAgain);
    connect(&state_.controller(), &config::AppPageController::stateChanged, this,
            [this](const config::OperationState& operation) {
                // The busy test comes first, so the flag survives state changes during the
                // operation. std::exchange then reads and clears it in one step, before lookAgain
                // runs, so one put-off request leads to one look and lookAgain is free to set the
                // flag anew.
                if (!operation.isBusy() && std::exchange(lookAgainAfterOperation_, false)) {
                    lookAgain();
                }
            });
    // Reads the list once the handlers are connected, so that a change it finds reaches them.
    choice.refresh();
}

void HomePage::buildButtons() {
    auto* row = new QWidget(this);
    auto* flow = new FlowLayout(row, 16);
    //% "Load from a backup file"
    fromFile_ = makeLargeButton(qtTrId("configLoadPage.button.loadFromFile"), row);
    fromFile_->setObjectName(QStringLiteral("loadFromFileButton"));
    //% "Load from a keyboard"
    fromKeyboard_ = makeLargeButton(qtTrId("configLoadPage.button.loadFromKeyboard"), row);
    fromKeyboard_->setObjectName(QStringLiteral("loadFromKeyboardButton"));
    flow->addWidget(fromFile_);
    flow->addWidget(fromKeyboard_);
    bodyLayout()->addWidget(row);
    //% "History of backups…"
    auto* history = new QPushButton(qtTrId("configLoadPage.button.history"), this);
    history->setObjectName(QStringLiteral("historyButton"));
    bodyLayout()->addWidget(history, 0, Qt::AlignLeft);
    connect(history, &QPushButton::clicked, this, [this] { showHistory(window(), state_); });
    connect(fromFile_, &QPushButton::clicked, this, &HomePage::loadFromFile);
    connect(fromKeyboard_, &QPushButton::clicked, this, &HomePage::loadFromKeyboard);
}

void HomePage::buildStatusSection() {
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    //% "Connecting keyboard"
    auto* title = new QLabel(qtTrId("configLoadPage.onlineStatus"), this);
    title->setProperty("role", QStringLiteral("subtitle"));
    heading->addWidget(title);
    refresh_ = new QToolButton(this);
    refresh_->setObjectName(QStringLiteral("refreshButton"));
    //% "Refresh"
    refresh_->setAccessibleName(qtTrId("configLoadPage.refresh.tooltip"));
    refresh_->setToolTip(refresh_->accessibleName());
    // A QToolButton takes focus by Tab only unless told otherwise; StrongFocus adds focus by
    // click.
    refresh_->setFocusPolicy(Qt::StrongFocus);
    heading->addWidget(refresh_);
    heading->addStretch(1);
    bodyLayout()->addSpacing(24);
    bodyLayout()->addLayout(heading);
    // A lasting holder with its own layout: showStatus swaps the content inside it without
    // touching the order of the widgets around it.
    statusArea_ = new QWidget(this);
    auto* area = new QVBoxLayout(statusArea_);
    area->setContentsMargins(0, 0, 0, 0);
    bodyLayout()->addWidget(new KeyboardChooser(state_.keyboardChoice(), this));
    bodyLayout()->addWidget(statusArea_);
    // The same entry point as the hotplug timer, so a click during an operation is put off too.
    connect(refresh_, &QToolButton::clicked, this, &HomePage::lookAgain);
}

void HomePage::lookAgain() {
    if (state_.controller().isBusy()) {
        // Only a flag is kept, so several requests during one operation become a single look when
        // stateChanged reports that it is no longer busy.
        lookAgainAfterOperation_ = true;
        return;
    }
    state_.onlineStatus().refresh();
    state_.keyboardChoice().refresh();
}

void HomePage::showStatus(const link::OnlineStatus& status) {
    // The content is rebuilt from scratch for each call. Deleting the widget also takes it out of
    // the layout, and the pointer must be cleared because some paths below create nothing; the
    // next call would otherwise delete it a second time.
    delete statusContent_;
    statusContent_ = nullptr;
    if (!status.isOnline && offeredTheChooser(status)) {
        // The chooser above asks for one of the keyboards; "connect only one" would contradict it.
    } else if (!status.isOnline) {
        // The error is optional: an offline status without one gives a bar with an empty message.
        const QString message = status.error ? model::keyboardErrorMessage(status.error->kind()) : QString();
        statusContent_ = new InfoBar(message, QString(), InfoBar::Options{}, statusArea_);
        statusContent_->setObjectName(QStringLiteral("offlineBar"));
    } else if (const std::optional<QString> name = knownModelName(status.firmwareInfo.productCode)) {
        statusContent_ = new KeyboardStatusCard(*name, status, statusArea_);
        statusContent_->setObjectName(QStringLiteral("keyboardStatusCard"));
    }
    // Null here means that the chooser takes over, or that the keyboard is online but its product
    // code names no known model. The area then stays empty.
    if (statusContent_ != nullptr) {
        statusContent_->setMaximumWidth(640);
        statusArea_->layout()->addWidget(statusContent_);
    }
}

bool HomePage::offeredTheChooser(const link::OnlineStatus& status) const {
    // Both halves are needed, since the error comes from the status and the list from
    // KeyboardChoice, and the two are refreshed separately. With the error but fewer than two
    // listed keyboards the chooser hides its list, so the offline bar has to carry the message.
    // The limit must match the one in KeyboardChooser::showKeyboards.
    return status.error && status.error->kind() == model::KeyboardErrorType::multipleDevices &&
           state_.keyboardChoice().keyboards().size() > 1;
}

void HomePage::loadFromFile() {
    // Asked before the file question, so a refusal ends the action before a path is requested.
    if (!mayReplaceEdits(window(), state_, ReplacedPart::everything)) {
        return;
    }
    // No path means that nothing is opened and the current state stays as it is.
    if (const std::optional<QString> path = askConfigFileToOpen(state_)) {
        state_.controller().openConfigFile(*path);
    }
}

void HomePage::loadFromKeyboard() {
    if (mayReplaceEdits(window(), state_, ReplacedPart::everything)) {
        state_.controller().downloadAll();
    }
}

void HomePage::changeEvent(QEvent* event) {
    // The colours are baked into the icons when they are tinted, so a change of style needs them
    // made again.
    if (event->type() == QEvent::StyleChange) {
        refreshIcons();
    }
    // The base class gets the event in either case, as the icons are only an addition to its own
    // handling.
    PageScaffold::changeEvent(event);
}

void HomePage::refreshIcons() {
    const ThemeColors& theme = currentTheme();
    fromFile_->setIcon(tintedIcon(QStringLiteral("folder_open"), theme.onAccent, 24));
    fromKeyboard_->setIcon(tintedIcon(QStringLiteral("keyboard"), theme.onAccent, 24));
    refresh_->setIcon(tintedIcon(QStringLiteral("arrow_clockwise"), theme.text, 20));
}

} // namespace ruzedor::ui
