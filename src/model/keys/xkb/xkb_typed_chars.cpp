#include "model/keys/xkb/xkb_typed_chars.h"

#include "model/keys/host_key_press.h"
#include "model/keys/key_stroke.h"
#include "model/keys/xkb/xkb_key_table.h"

#include <algorithm>
#include <iterator>

namespace ruzedor::model {

namespace {

constexpr std::uint32_t enter = 0x070028;
constexpr std::uint32_t space = 0x07002C;
// The ISO key beside Left Shift, missing from ANSI keyboards.
constexpr std::uint32_t nonUsBackslash = 0x070064;

struct Level {
    KeyLevelSymbols::Level level;
    std::uint8_t mods;
};

// The levels without AltGr, then those with it; each with the modifiers it needs.
constexpr std::array<Level, 2> plainLevels{{
    {KeyLevelSymbols::base, 0},
    {KeyLevelSymbols::shifted, modifier::leftShift},
}};
constexpr std::array<Level, 2> altGrLevels{{
    {KeyLevelSymbols::altGr, modifier::rightAlt},
    {KeyLevelSymbols::altGrShifted, modifier::rightAlt | modifier::leftShift},
}};

void addCharacters(TypedCharTable& table, const XkbKeySymbols& symbols,
                   const std::vector<std::uint32_t>& usages, const std::array<Level, 2>& levels) {
    for (const auto& [level, mods] : levels) {
        for (const std::uint32_t usage : usages) {
            const auto evdev = evdevCodeFromHidUsage(usage);
            const KeyLevelSymbols* keySymbols = evdev ? symbols.forEvdevCode(*evdev) : nullptr;
            const auto character = keySymbols ? keysymCharacter(keySymbols->at(level)) : std::nullopt;
            // The first key found keeps the character.
            if (character) {
                table.try_emplace(static_cast<int>(*character), KeyStroke{usage, mods}.encodedValue());
            }
        }
    }
}

} // namespace

TypedCharTable xkbTypedCharTable(const XkbKeySymbols& symbols) {
    TypedCharTable table{{'\n', enter}};
    std::vector<std::uint32_t> usages{space};
    std::copy_if(layoutDependentUsages().begin(), layoutDependentUsages().end(), std::back_inserter(usages),
                 [](std::uint32_t usage) { return usage != nonUsBackslash; });
    const std::vector<std::uint32_t> isoKey{nonUsBackslash};
    // Fewer modifiers first, then the US table's order. The ISO key comes after the other keys'
    // plain and shifted characters, so a layout that has those elsewhere too (the pc105 US ones
    // put < on the ISO key as well as on a shifted key) keeps typing with keys every keyboard
    // has; but before their AltGr levels, which repeat them only as extras (Spanish has < on the
    // ISO key and on AltGr+Shift+Z).
    addCharacters(table, symbols, usages, plainLevels);
    addCharacters(table, symbols, isoKey, plainLevels);
    addCharacters(table, symbols, usages, altGrLevels);
    addCharacters(table, symbols, isoKey, altGrLevels);
    return table;
}

} // namespace ruzedor::model
