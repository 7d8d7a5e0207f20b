#include "ui/dialogs/backup_question.h"

#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "ui/dialogs/content_dialog.h"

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

} // namespace ruzedor::ui
