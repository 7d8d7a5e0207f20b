/*
 * Writes key values as text, either as raw numbers or as words, where keyText puts the names from
 * modifierText before the symbol of the entry.
 */
#include "model/keys/key_stroke.h"

#include <array>
#include <QStringList>

namespace ruzedor::model {

namespace {

// The index is the bit number in the modifier byte, so the order must not change: 0x22 gives Left
// Shift and Right Shift.
constexpr std::array<const char*, 8> modifierNames{
    "Left Ctrl", "Left Shift", "Left Alt", "Left Gui", "Right Ctrl", "Right Shift", "Right Alt", "Right Gui",
};

} // namespace

QString KeyStroke::toString() const {
    return QStringLiteral("key:%1, mods:0x%2").arg(QString::number(key), QString::number(mods, 16));
}

QString modifierText(std::uint8_t mods) {
    QStringList names;
    for (std::size_t bit = 0; bit < modifierNames.size(); ++bit) {
        if ((mods >> bit) & 1u) {
            names.append(QString::fromLatin1(modifierNames[bit]));
        }
    }
    return names.join(QStringLiteral(" + "));
}

QString keyText(const KeyStroke& key, const std::optional<HidKey>& entry) {
    if (!entry) {
        return QStringLiteral("Invalid key code");
    }
    // With no names to join, the line below would give " + A".
    if (key.mods == 0) {
        return entry->symbol;
    }
    return modifierText(key.mods) + QStringLiteral(" + ") + entry->symbol;
}

} // namespace ruzedor::model
