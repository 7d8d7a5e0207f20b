/*
 * Collects what the user should know before an upload and asks whether to go on. uploadNotes()
 * joins the sentences of the two note functions, each empty when it has nothing to say, and
 * mayUpload() asks only when some text is left.
 */
#include "ui/dialogs/upload_questions.h"

#include "config/app_state.h"
#include "config/operations/keyboard_choice.h"
#include "config/operations/loaded_config.h"
#include "ui/dialogs/content_dialog.h"

#include <QStringList>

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

QString otherKeyboardQuestion(const std::optional<config::KeyboardIdentity>& origin,
                              const config::KeyboardChoice& choice) {
    // The target is worked out at the time of the call, from the keyboard in use then; with none
    // in use it stays nullopt.
    const std::optional<link::ConnectedKeyboard> inUse = choice.inUse();
    const std::optional<config::KeyboardIdentity> target =
        inUse ? std::optional(config::KeyboardIdentity::of(inUse->device)) : std::nullopt;
    // The names below are read through both optionals, so this check must let only a known origin
    // and a known target pass.
    if (!config::otherKeyboard(origin, target)) {
        return {};
    }
    //% "Loaded from %1; write it to %2?"
    return qtTrId("upload.otherKeyboard.question").arg(origin->name(), target->name());
}

QString uploadNotes(config::AppState& state) {
    QStringList notes{otherKeyboardQuestion(state.loadedConfig().origin(), state.keyboardChoice()),
                      repairedUploadNote(state.loadedConfig())};
    // Without this, an empty note would still be joined and leave a stray blank line in the
    // question.
    notes.removeAll(QString());
    return notes.join(QStringLiteral("\n\n"));
}

bool mayUpload(QWidget* parent, config::AppState& state, const QString& actionLabel,
               const ActionQuestion& ask) {
    const QString notes = uploadNotes(state);
    if (notes.isEmpty()) {
        return true;
    }
    // An empty `ask` falls back to the standard confirm dialog.
    return ask ? ask(parent, actionLabel, notes) : confirm(parent, actionLabel, notes);
}

} // namespace ruzedor::ui
