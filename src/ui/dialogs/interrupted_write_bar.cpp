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
            &InterruptedWriteBar::refresh);
    refresh();
}

void InterruptedWriteBar::refresh() {
    if (bar_ != nullptr) {
        // Its button may be the one whose click got here.
        bar_->hide();
        bar_->deleteLater();
        bar_ = nullptr;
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
    auto* buttons = new QWidget(bar_);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const bool idle = !state_.controller().isRunning();
    auto* writeAgain = new QPushButton(qtTrId("interruptedWrite.writeAgain"), buttons);
    writeAgain->setObjectName(QStringLiteral("interruptedWriteAgainButton"));
    writeAgain->setEnabled(idle);
    row->addWidget(writeAgain);
    connect(writeAgain, &QPushButton::clicked, this,
            [this] { state_.controller().repeatInterruptedWrite(); });
    if (backup) {
        auto* restore = new QPushButton(qtTrId("interruptedWrite.restore"), buttons);
        restore->setObjectName(QStringLiteral("interruptedRestoreButton"));
        restore->setEnabled(idle);
        row->addWidget(restore);
        connect(restore, &QPushButton::clicked, this, &InterruptedWriteBar::restoreBackup);
    }
    row->addStretch(1);
    bar_->setBody(buttons);
    layout()->addWidget(bar_);
}

void InterruptedWriteBar::restoreBackup() {
    const std::optional<QString> backup = state_.loadedConfig().lastWriteBackup();
    if (backup && mayReplaceEdits(window(), state_, ReplacedPart::everything))
        state_.controller().restoreBackup(*backup);
}

void InterruptedWriteBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

} // namespace ruzedor::ui
