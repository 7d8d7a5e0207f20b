/*
 * Runs the slow start-up task behind a splash, then swaps in either the application's shell or an
 * error view with a retry button. start() only schedules the work; runStartup does it later from
 * the event loop and ends in the done stage or hands the error text to fail. The retry button
 * leads back to start(), so the cycle can repeat. setStage picks the visible page, which must
 * already have been built and added by then.
 */
#include "ui/shell/startup_gate.h"

#include "base/log.h"
#include "config/app_state.h"
#include "model/keyboard/keyboard_error.h"
#include "ui/shell/root_navigation_page.h"
#include "ui/shell/title_bar.h"
#include "ui/widgets/busy_overlay.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ruzedor::ui {

StartupGate::StartupGate(Startup startup, ShellBuilder buildShell, QWidget* parent)
    : QStackedWidget(parent)
    , startup_(std::move(startup))
    , buildShell_(std::move(buildShell)) {
    splash_ = makeSplash();
    addWidget(splash_);
    setCurrentWidget(splash_);
}

// Child widgets are deleted by the base class destructor, which runs after the members are gone,
// state_ included. Deleting the shell here keeps the state alive until the shell has finished with
// it; before a successful start the pointer is null and this does nothing.
StartupGate::~StartupGate() {
    // The shell reads the state: it goes first.
    delete shell_;
}

QWidget* StartupGate::makeSplash() {
    auto* splash = new QWidget(this);
    auto* column = new QVBoxLayout(splash);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new TitleBar(false, splash));
    auto* body = new QWidget(splash);
    body->setProperty("role", QStringLiteral("page"));
    body->setAttribute(Qt::WA_StyledBackground);
    column->addWidget(body, 1);
    //% "init applicaiton ..."
    auto* overlay = new BusyOverlay(qtTrId("shell.startup.initializing"), body);
    overlay->show();
    return splash;
}

QWidget* StartupGate::makeErrorView() {
    auto* view = new QWidget(this);
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new TitleBar(false, view));
    auto* body = new QWidget(view);
    body->setProperty("role", QStringLiteral("page"));
    body->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(body);
    column->setSpacing(16);
    column->addStretch(1);
    errorText_ = new QLabel(body);
    errorText_->setWordWrap(true);
    errorText_->setAlignment(Qt::AlignCenter);
    errorText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(errorText_);
    //% "Retry"
    auto* retry = new QPushButton(qtTrId("shell.startup.retry"), body);
    retry->setProperty("role", QStringLiteral("primary"));
    retry->setObjectName(QStringLiteral("retryButton"));
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    outer->addWidget(body, 1);
    connect(retry, &QPushButton::clicked, this, [this] {
        // The splash has to be the current page before start() waits for a paint, so that it is
        // what the user sees during the new attempt.
        setStage(Stage::starting);
        start();
    });
    return view;
}

void StartupGate::start() {
    // Opening the keyboard and building the pages take a while: a shown window paints its splash
    // first, so the user sees the window at once. A window that never paints (hidden, or a
    // window manager that holds it back) starts after a short wait all the same.
    if (!isVisible()) {
        // Even without a wait the task is queued, so start() returns to its caller before any of
        // the work begins.
        QTimer::singleShot(0, this, &StartupGate::runStartup);
        return;
    }
    // The first paint and the timer compete for this flag: whichever comes first clears it, and
    // the other then finds it false and does not queue the task a second time.
    waitingForPaint_ = true;
    QTimer::singleShot(unpaintedStartDelayMs, this, &StartupGate::startAfterPaint);
}

void StartupGate::startAfterPaint() {
    if (!waitingForPaint_) {
        return;
    }
    waitingForPaint_ = false;
    // This can be called from within paintEvent, so the task is queued: run directly, it would
    // hold up the very frame it is waiting for.
    QTimer::singleShot(0, this, &StartupGate::runStartup);
}

void StartupGate::paintEvent(QPaintEvent* event) {
    QStackedWidget::paintEvent(event);
    if (waitingForPaint_) {
        startAfterPaint();
    }
}

// Empty until the first failure. The last message stays afterwards, even once a retry has
// succeeded.
QString StartupGate::errorText() const {
    return errorText_ != nullptr ? errorText_->text() : QString();
}

void StartupGate::runStartup() {
    try {
        state_ = startup_();
        logging::debug(QStringLiteral("appStartup done."));
    } catch (const model::KeyboardException& error) {
        // Caught ahead of the general case, so a keyboard error is reported with its own
        // toString() text.
        return fail(error.toString());
    } catch (const std::exception& error) {
        return fail(QString::fromUtf8(error.what()));
    }
    // The builder receives a reference, so the task must return a non-null state or throw.
    shell_ = buildShell_(*state_, this);
    addWidget(shell_);
    setStage(Stage::done);
}

void StartupGate::fail(const QString& text) {
    // Built on the first failure only: most starts never show it, and the first frame is sooner
    // without it.
    if (errorView_ == nullptr) {
        errorView_ = makeErrorView();
        addWidget(errorView_);
    }
    errorText_->setText(text);
    setStage(Stage::failed);
}

void StartupGate::setStage(Stage stage) {
    stage_ = stage;
    switch (stage) {
    case Stage::starting:
        setCurrentWidget(splash_);
        break;
    case Stage::failed:
        setCurrentWidget(errorView_);
        break;
    case Stage::done:
        setCurrentWidget(shell_);
        break;
    }
}

} // namespace ruzedor::ui
