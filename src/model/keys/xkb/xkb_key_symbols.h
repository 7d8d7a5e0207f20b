#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <QString>
#include <unordered_map>

namespace ruzedor::model {

// What one key types on an xkb layout, by the modifiers held: none, Shift, AltGr, AltGr+Shift.
// 0 where the layout puts nothing there.
struct KeyLevelSymbols {
    enum Level : std::size_t { base, shifted, altGr, altGrShifted };
    std::array<std::uint32_t, 4> keysyms{};

    std::uint32_t at(Level level) const { return keysyms.at(level); }
};

// The keysyms of every key of one xkb layout, compiled from the desktop's keymap database
// (rules "evdev", model "pc105"), keyed by Linux input event code.
class XkbKeySymbols {
public:
    // Nothing when xkb does not know the layout or variant.
    static std::optional<XkbKeySymbols> compile(const QString& layout, const QString& variant);

    // Nothing for a key the layout leaves empty.
    const KeyLevelSymbols* forEvdevCode(std::uint32_t evdevCode) const;

private:
    std::unordered_map<std::uint32_t, KeyLevelSymbols> keys_;
};

// The character a keysym types, or for a dead key the accent it puts on the next character
// (dead_acute: "´"); empty for keysyms that type nothing (modifiers, functions, controls).
QString keysymLegend(std::uint32_t keysym);

// The character a keysym types by itself, or nothing (dead keys, functions).
std::optional<char32_t> keysymCharacter(std::uint32_t keysym);

} // namespace ruzedor::model
