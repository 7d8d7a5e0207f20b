#pragma once

#include <QString>
#include <vector>

class QIODevice;

namespace ruzedor::model {

// One layout of the desktop's keymap database: its xkb name ("de", "us(dvorak)") and the
// database's English description ("German", "English (Dvorak)").
struct XkbLayoutEntry {
    QString name;
    QString description;

    friend bool operator==(const XkbLayoutEntry&, const XkbLayoutEntry&) = default;
};

// Every layout and variant of an xkb rules registry (the XML of xkeyboard-config), each layout
// followed by its variants, in the registry's order. An unreadable registry gives what was read
// before the fault.
std::vector<XkbLayoutEntry> readXkbLayoutList(QIODevice& registry);

// The layouts of the installed xkeyboard-config (rules/evdev.xml under $XKB_CONFIG_ROOT or
// /usr/share/X11/xkb), read once; empty when it is not installed.
const std::vector<XkbLayoutEntry>& installedXkbLayouts();

// Whether every word of a search text is part of the entry's name or description, letter case
// ignored ("german dead" finds "German (no dead keys)"); an empty search matches everything.
bool matchesLayoutSearch(const XkbLayoutEntry& entry, const QString& search);

// The entry of this name, or nullptr.
const XkbLayoutEntry* findXkbLayout(const std::vector<XkbLayoutEntry>& list, const QString& name);

} // namespace ruzedor::model
