/*
 * Shows a warning with repair buttons for as long as the loaded configuration reports that it may
 * be half written. refresh discards the old InfoBar and builds a new one each time that report or
 * the language changes, so texts and buttons always come from one state. enableButtons only
 * switches the buttons that refresh has put in the shared list. Clicks go on to the controller, a
 * restore only after the question about pending edits.
 */
#include "ui/dialogs/interrupted_write_bar.h"

#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/operations/loaded_config.h"
#include "ui/dialogs/edit_questions.h"
#include "ui/widgets/info_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ruzedor::ui {

InterruptedWriteBar::InterruptedWriteBar(config::AppState& state, QWidget* parent)
    : QWidget(parent)
    , state_(state) {
    setObjectName(QStringLiteral("interruptedWriteBar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    connect(&state_.loadedConfig(), &config::LoadedConfig::halfWrittenChanged, this,
            &InterruptedWriteBar::refresh);
    // Its buttons wait while an operation runs.
    connect(&state_.controller(), &config::AppPageController::stateChanged, this,
            &InterruptedWriteBar::enableButtons);
    // The signal reports later changes only; this call covers a state that already holds when the
    // widget is made.
    refresh();
}

void InterruptedWriteBar::refresh() {
    if (bar_ != nullptr) {
        // Its button may be the one whose click got here.
        bar_->hide();
        // The list is cleared along with the bar because its pointers lead to buttons inside it,
        // which enableButtons would otherwise still touch after their deletion.
        bar_->deleteLater();
        bar_ = nullptr;
        buttons_.clear();
    }
    const config::LoadedConfig& loaded = state_.loadedConfig();
    setVisible(loaded.mayBeHalfWritten());
    if (!loaded.mayBeHalfWritten())
        return;
    const std::optional<QString> backup = loaded.lastWriteBackup();
    const QString advice = backup ? qtTrId("interruptedWrite.content.withBackup")
                                  : qtTrId("interruptedWrite.content.withoutBackup");
    bar_ = new InfoBar(qtTrId("interruptedWrite.title"), advice,
                       InfoBar::Options{Severity::warning, true, true, false}, this);
    auto* row = new QWidget(bar_);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(8);
    const auto addButton = [&](const QString& label, const char* name) {
        auto* button = new QPushButton(label, row);
        button->setObjectName(QLatin1String(name));
        rowLayout->addWidget(button);
        // Only buttons in this list are switched off while an operation runs, so a new one should
        // be made through this helper.
        buttons_.append(button);
        return button;
    };
    connect(addButton(qtTrId("interruptedWrite.writeAgain"), "interruptedWriteAgainButton"),
            &QPushButton::clicked, this, [this] { state_.controller().repeatInterruptedWrite(); });
    if (backup) {
        connect(addButton(qtTrId("interruptedWrite.restore"), "interruptedRestoreButton"),
                &QPushButton::clicked, this, &InterruptedWriteBar::restoreBackup);
    }
    rowLayout->addStretch(1);
    bar_->setBody(row);
    layout()->addWidget(bar_);
    // New buttons start enabled, so they are matched at once to an operation that may be running.
    enableButtons();
}

void InterruptedWriteBar::enableButtons() {
    const bool idle = !state_.controller().isRunning();
    for (QPushButton* button : buttons_)
        button->setEnabled(idle);
}

void InterruptedWriteBar::restoreBackup() {
    // The backup is looked up at the click rather than kept from when the button was built; if
    // there is none by then, nothing happens.
    const std::optional<QString> backup = state_.loadedConfig().lastWriteBackup();
    if (backup && mayReplaceEdits(window(), state_, ReplacedPart::everything))
        state_.controller().restoreBackup(*backup);
}

void InterruptedWriteBar::changeEvent(QEvent* event) {
    // The texts are fixed when the bar is built, so a new language needs a rebuild.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

} // namespace ruzedor::ui
