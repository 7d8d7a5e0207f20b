#pragma once

#include "config/operations/keyboard_identity.h"
#include "ui/dialogs/edit_questions.h"

#include <optional>
#include <QString>

class QWidget;

namespace ruzedor::config {
class AppState;
class KeyboardChoice;
class LoadedConfig;
} // namespace ruzedor::config

namespace ruzedor::ui {

// The sentence an upload's question adds when the configuration being edited was repaired when it
// was read (the upload writes the repaired values, not what was read); empty otherwise.
QString repairedUploadNote(const config::LoadedConfig& loaded);

// "Loaded from RZ-000002; write it to RZ-000001?" when a configuration from `origin` would be
// written to another keyboard than the one it came from; empty when it is the same keyboard or
// either is not known.
QString otherKeyboardQuestion(const std::optional<config::KeyboardIdentity>& origin,
                              const config::KeyboardChoice& choice);

// What an upload of the loaded configuration has to say before it starts: the other keyboard's
// question, then the repaired note, a blank line apart; empty when there is nothing to say.
QString uploadNotes(config::AppState& state);

// Before an upload that has no question of its own: asks when uploadNotes says anything. True when
// the upload may go on.
bool mayUpload(QWidget* parent, config::AppState& state, const QString& actionLabel,
               const ActionQuestion& ask = {});

} // namespace ruzedor::ui
