#include "ui/dialogs/repaired_upload_question.h"

#include "config/operations/loaded_config.h"
#include "ui/dialogs/content_dialog.h"

namespace ruzedor::ui {

QString repairedUploadNote(const config::LoadedConfig& loaded) {
    const auto count = static_cast<int>(loaded.repairs().size());
    if (count == 0) {
        return {};
    }
    //% "This configuration was repaired when it was read: %n value(s) will be uploaded as repaired, "
    //% "not as they were read."
    return qtTrId("repairs.upload.note", count);
}

bool mayUploadRepaired(QWidget* parent, const config::LoadedConfig& loaded, const QString& actionLabel,
                       const ActionQuestion& ask) {
    const QString note = repairedUploadNote(loaded);
    if (note.isEmpty()) {
        return true;
    }
    return ask ? ask(parent, actionLabel, note) : confirm(parent, actionLabel, note);
}

} // namespace ruzedor::ui
