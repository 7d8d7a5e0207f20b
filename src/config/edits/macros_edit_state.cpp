/*
 * Compares the loaded macros with the edited copy and renders both as text.
 */
#include "config/edits/macros_edit_state.h"

#include <QStringList>

namespace ruzedor::config {

namespace {

QString macroMapText(const model::Keymap::MacroMap& macros) {
    QStringList entries;
    for (const auto& [index, info] : macros)
        entries << QString::number(index) + QStringLiteral(": ") + info.toString();
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace

bool MacrosEditState::isDirty() const {
    return changedMacroCount() > 0;
}

// Walks the loaded macros by index: with 0, 1 and 2 loaded, an edit that alters 1 and lacks 2
// gives 2.
int MacrosEditState::changedMacroCount() const {
    int changed = 0;
    for (const auto& [index, info] : base) {
        const auto edited = edit.find(index);
        if (edited == edit.end() || edited->second != info)
            ++changed;
    }
    return changed;
}

QString MacrosEditState::toString() const {
    return QStringLiteral("MacrosEditState(base: %1, edit: %2)").arg(macroMapText(base), macroMapText(edit));
}

const model::MacroInfo& defaultMacro() {
    // Static, so the returned reference stays valid for callers after the function returns.
    static const model::MacroInfo macro{model::MacroConfig{0, 30, 15}, {}};
    return macro;
}

} // namespace ruzedor::config
