#pragma once

#include <QColor>

namespace ruzedor::ui {

// Why a cap of the layer picture is outlined and its layer button badged.
enum class CapMark {
    none,
    // The key differs from a compared file.
    differs,
    // The key is bound to what the palette search matches.
    found,
};

// The colour of a mark's badge on the layer buttons in the current theme; invalid for none.
QColor capMarkColor(CapMark mark);
// The colour of a mark's outline around a cap: the caps sit on the dark keyboard body in both
// themes, so the found mark takes a lighter green there than on the light theme's buttons.
QColor capOutlineColor(CapMark mark);

} // namespace ruzedor::ui
