#pragma once

#include "ui/dialogs/edit_questions.h"

#include <QString>

class QWidget;

namespace ruzedor::config {
class LoadedConfig;
}

namespace ruzedor::ui {

// The sentence an upload's question adds when the configuration being edited was repaired when it
// was read (the upload writes the repaired values, not what was read); empty otherwise.
QString repairedUploadNote(const config::LoadedConfig& loaded);

// Before an upload that has no question of its own: asks, when the configuration was repaired on
// reading, whether to upload it. True when the upload may go on.
bool mayUploadRepaired(QWidget* parent, const config::LoadedConfig& loaded, const QString& actionLabel,
                       const ActionQuestion& ask = {});

} // namespace ruzedor::ui
