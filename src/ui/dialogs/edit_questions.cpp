#include "ui/dialogs/edit_questions.h"

#include "config/app_state.h"
#include "config/device_config_editor.h"
#include "config/macros_editor.h"
#include "ui/dialogs/content_dialog.h"

namespace ruzedor::ui {
namespace {

bool hasPendingEdits(config::AppState& state, ReplacedPart part) {
    switch (part) {
    case ReplacedPart::everything:
        return state.deviceConfigEditor().editStateIsDirty();
    case ReplacedPart::keymap:
        return state.macrosEditor().editKeymapIsDirty();
    case ReplacedPart::deviceConfig:
        return state.deviceConfigEditor().deviceConfigIsDirty();
    }
    return false;
}

} // namespace

bool mayReplaceEdits(QWidget* parent, config::AppState& state, ReplacedPart part,
                     const DiscardQuestion& ask) {
    if (!hasPendingEdits(state, part)) {
        return true;
    }
    return ask ? ask(parent) : confirmDiscardEdits(parent);
}

bool mayDiscardEdits(QWidget* parent, int count, const QString& actionLabel, const ActionQuestion& ask) {
    if (count <= 1) {
        return true;
    }
    //% "%1 edits will be discarded. Discard them?"
    const QString content = qtTrId("common.widget.discardEditsDialog.content").arg(count);
    return ask ? ask(parent, actionLabel, content) : confirmDestructive(parent, actionLabel, content);
}

} // namespace ruzedor::ui
