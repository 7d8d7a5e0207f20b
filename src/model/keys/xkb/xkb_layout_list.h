#pragma once

#include <QString>
#include <vector>

class QIODevice;

namespace ruzedor::model {

class MoCatalog;

// One layout of the desktop's keymap database: its xkb name ("de", "us(dvorak)"), the
// database's English description ("German", "English (Dvorak)") and that description in the
// interface language where xkeyboard-config translates it ("Deutsch").
struct XkbLayoutEntry {
    QString name;
    QString description;
    QString translated{};

    QString shownDescription() const { return translated.isEmpty() ? description : translated; }

    friend bool operator==(const XkbLayoutEntry&, const XkbLayoutEntry&) = default;
};

// Every layout and variant of an xkb rules registry (the XML of xkeyboard-config), each layout
// followed by its variants, in the registry's order. An unreadable registry gives what was read
// before the fault.
std::vector<XkbLayoutEntry> readXkbLayoutList(QIODevice& registry);

// The layouts of the installed xkeyboard-config (rules/evdev.xml under $XKB_CONFIG_ROOT or
// /usr/share/X11/xkb), read once; empty when it is not installed.
const std::vector<XkbLayoutEntry>& installedXkbLayouts();
// The installed layouts with their descriptions in the language of a tag ("de", "pt_BR") from
// xkeyboard-config's own translation catalog; read once per language.
const std::vector<XkbLayoutEntry>& installedXkbLayoutsIn(const QString& languageTag);
// The entries with the catalog's translations of their descriptions.
std::vector<XkbLayoutEntry> translatedLayouts(std::vector<XkbLayoutEntry> list, const MoCatalog& catalog);

// Whether every word of a search text is part of the entry's name or either description, letter case
// ignored ("german dead" finds "German (no dead keys)"); an empty search matches everything.
bool matchesLayoutSearch(const XkbLayoutEntry& entry, const QString& search);

// The entry of this name, or nullptr.
const XkbLayoutEntry* findXkbLayout(const std::vector<XkbLayoutEntry>& list, const QString& name);

} // namespace ruzedor::model
