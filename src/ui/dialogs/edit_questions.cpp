/*
 * Settles whether unsaved edits may be dropped, putting a question only when enough would be lost.
 * mayReplaceEdits looks at the one part an operation replaces, while mayDiscardEdits works from
 * counts the caller has made and words them with editCountsText. Both return true without asking
 * when nothing calls for it, and both accept a question function that takes the place of the
 * built-in dialog.
 */
#include "ui/dialogs/edit_questions.h"

#include "config/app_state.h"
#include "config/edits/device_config_editor.h"
#include "config/edits/edit_counts.h"
#include "config/edits/macros_editor.h"
#include "config/edits/pending_changes.h"
#include "ui/dialogs/content_dialog.h"

#include <QStringList>

namespace ruzedor::ui {
namespace {

bool hasPendingEdits(config::AppState& state, ReplacedPart part) {
    switch (part) {
    case ReplacedPart::everything:
        return state.pendingChanges().anythingIsEdited();
    case ReplacedPart::keymap:
        return state.pendingChanges().keymapIsEdited();
    case ReplacedPart::deviceConfig:
        return state.deviceConfigEditor().deviceConfigIsDirty();
    }
    // The switch covers each enumerator, so only a value outside the enum gets here, and it counts
    // as having no edits.
    return false;
}

} // namespace

bool mayReplaceEdits(QWidget* parent, config::AppState& state, ReplacedPart part,
                     const DiscardQuestion& ask) {
    if (!hasPendingEdits(state, part)) {
        return true;
    }
    // An empty std::function tests false, so the default argument leads to the built-in dialog.
    return ask ? ask(parent) : confirmDiscardEdits(parent);
}

QString editCountsText(const config::EditCounts& edits) {
    QStringList parts;
    if (edits.keys > 0) {
        //% "%n key(s)"
        parts << qtTrId("common.widget.discardEditsDialog.keys", edits.keys);
    }
    if (edits.macroSteps > 0) {
        //% "%n macro step(s)"
        parts << qtTrId("common.widget.discardEditsDialog.macroSteps", edits.macroSteps);
    }
    if (edits.macroTimes > 0) {
        //% "%n macro time(s)"
        parts << qtTrId("common.widget.discardEditsDialog.macroTimes", edits.macroTimes);
    }
    if (edits.deviceSettings > 0) {
        //% "%n device setting(s)"
        parts << qtTrId("common.widget.discardEditsDialog.deviceSettings", edits.deviceSettings);
    }
    //% ", "
    return parts.join(qtTrId("common.widget.discardEditsDialog.separator"));
}

bool mayDiscardEdits(QWidget* parent, const config::EditCounts& edits, const QString& actionLabel,
                     const ActionQuestion& ask) {
    // A total of 0 or 1 passes without a question; from 2 on the user is asked.
    if (edits.total() <= 1) {
        return true;
    }
    //% "These edits will be discarded: %1. Discard them?"
    const QString content = qtTrId("common.widget.discardEditsDialog.what").arg(editCountsText(edits));
    return ask ? ask(parent, actionLabel, content) : confirmDestructive(parent, actionLabel, content);
}

} // namespace ruzedor::ui
