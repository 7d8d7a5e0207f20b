#pragma once

#include "model/records/keymap.h"
#include "model/records/macro_info.h"

#include <QString>

namespace ruzedor::config {

// The loaded macros and the edited copy side by side; dirty exactly when they differ in value.
struct MacrosEditState {
    model::Keymap::MacroMap base;
    model::Keymap::MacroMap edit;

    friend bool operator==(const MacrosEditState&, const MacrosEditState&) = default;

    // True when some loaded macro is missing from the edit or differs from it.
    bool isDirty() const;
    // How many loaded macros are missing from the edit or differ from it.
    int changedMacroCount() const;

    // "MacrosEditState(base: {...}, edit: {...})"
    QString toString() const;
};

// The value of a macro that is not in the edit: no steps and the default timing.
const model::MacroInfo& defaultMacro();

} // namespace ruzedor::config
