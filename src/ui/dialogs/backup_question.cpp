#include "ui/dialogs/backup_question.h"

#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/operations/loaded_config.h"
#include "ui/dialogs/content_dialog.h"

#include <QPushButton>

namespace ruzedor::ui {

void offerWriteWithoutBackup(QWidget* parent, config::AppState& state) {
    const config::OperationState& outcome = state.controller().state();
    if (!outcome.isFailed() || outcome.error->kind() != model::KeyboardErrorType::backupFailed)
        return;
    //% "The backup could not be made:\n%1\n\nWrite to the keyboard without a backup?"
    const QString content = qtTrId("backupQuestion.content").arg(outcome.error->detailText());
    //% "Continue without backup"
    if (confirmDestructive(parent, qtTrId("backupQuestion.button"), content))
        state.controller().repeatWithoutBackup();
}

void offerRepairOfInterruptedWrite(QWidget* parent, config::AppState& state) {
    const config::OperationState& outcome = state.controller().state();
    if (!outcome.isFailed() || outcome.error->kind() != model::KeyboardErrorType::writeInterrupted)
        return;
    const std::optional<QString> backup = state.loadedConfig().lastWriteBackup();
    //% "Connect the keyboard again, then write again, or restore the backup made before this write."
    const QString restoreAdvice = qtTrId("interruptedWrite.content.withBackup");
    //% "Connect the keyboard again, then write again."
    const QString advice = backup ? restoreAdvice : qtTrId("interruptedWrite.content.withoutBackup");
    //% "The keyboard may hold a half-written configuration"
    ContentDialog dialog(qtTrId("interruptedWrite.title"),
                         outcome.error->detailText() + QStringLiteral("\n\n") + advice,
                         //% "Write again"
                         qtTrId("interruptedWrite.writeAgain"),
                         //% "Later"
                         qtTrId("interruptedWrite.later"), parent);
    constexpr int restoreChosen = 2;
    if (backup) {
        //% "Restore backup"
        dialog.addActionButton(qtTrId("interruptedWrite.restore"), restoreChosen)
            ->setObjectName(QStringLiteral("restoreBackupButton"));
    }
    const int answer = dialog.exec();
    if (answer == QDialog::Accepted)
        state.controller().repeatInterruptedWrite();
    else if (answer == restoreChosen && backup)
        state.controller().restoreBackup(*backup);
}

} // namespace ruzedor::ui
