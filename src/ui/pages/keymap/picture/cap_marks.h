#pragma once

#include <QColor>

namespace ruzedor::ui {

// Why a cap is outlined (and, on the layer picture, its layer button badged).
enum class CapMark {
    none,
    // The key differs from a compared file.
    differs,
    // The key is bound to what the palette search matches.
    found,
    // The key tester saw a press of a key this cap sends.
    tested,
    // The binding cannot be written as it is (a macro step without a key), or was repaired when
    // the configuration was read and not edited since.
    attention,
    // The key is edited and the keyboard does not hold the edit yet.
    pending,
    // The key differs from the keymap the keyboard ships with.
    customized,
};

// The colour of a mark's badge on the layer buttons in the current theme; invalid for none.
QColor capMarkColor(CapMark mark);
// The colour of a mark's outline around a cap: the caps sit on the dark keyboard body in both
// themes, so the found and tested marks take a lighter green there than on the light theme's buttons.
QColor capOutlineColor(CapMark mark);

} // namespace ruzedor::ui
