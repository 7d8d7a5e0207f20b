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

// The colour of a mark's outline and badge in the current theme; invalid for none.
QColor capMarkColor(CapMark mark);

} // namespace ruzedor::ui
