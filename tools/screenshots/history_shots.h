#pragma once

#include <QString>

namespace ruzedor::ui {
class MainWindow;
}

// Uploads the keymap twice, so the history holds two backups, and renders the History dialog over
// the window as "history<suffix>.png" in `out`. Run it last: it changes what the keyboard holds.
// False when the uploads failed or the image could not be written.
bool shootHistory(ruzedor::ui::MainWindow& window, const QString& out, const QString& suffix);
