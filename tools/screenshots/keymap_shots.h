#pragma once

#include <QString>

namespace ruzedor::preferences {
class KeyboardPreferences;
}
namespace ruzedor::ui {
class MainWindow;
}

// Renders the keymap editor of a started window whose configuration is loaded: the LAYER tab with
// the palette, a palette search, the key action dialog, the MACRO tab and a comparison with a file, each at
// the start size and at the minimum size, as "<name><suffix>.png" and "<name><suffix>-min.png" in `out`.
// Legends follow the language of the run. False when an image could not be written.
bool shootKeymapEditor(ruzedor::ui::MainWindow& window,
                       ruzedor::preferences::KeyboardPreferences& keyboardSettings, bool japanese,
                       const QString& out, const QString& suffix);
