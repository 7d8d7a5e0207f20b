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
// The ISO key beside Left Shift, missing from ANSI keyboards: it types only what no other key
// does, so text typed on a layout that has both (the pc105 US one has < on it) keeps its keys.
constexpr std::uint32_t nonUsBackslash = 0x070064;

// The modifiers each level needs, fewest first.
constexpr std::array<std::pair<KeyLevelSymbols::Level, std::uint8_t>, 4> levelModifiers{{
    {KeyLevelSymbols::base, 0},
    {KeyLevelSymbols::shifted, modifier::leftShift},
    {KeyLevelSymbols::altGr, modifier::rightAlt},
    {KeyLevelSymbols::altGrShifted, modifier::rightAlt | modifier::leftShift},
}};

} // namespace

TypedCharTable xkbTypedCharTable(const XkbKeySymbols& symbols) {
    TypedCharTable table{{'\n', enter}};
    std::vector<std::uint32_t> usages{space};
    std::copy_if(layoutDependentUsages().begin(), layoutDependentUsages().end(), std::back_inserter(usages),
                 [](std::uint32_t usage) { return usage != nonUsBackslash; });
    for (const std::vector<std::uint32_t>& keys : {usages, std::vector<std::uint32_t>{nonUsBackslash}}) {
        for (const auto& [level, mods] : levelModifiers) {
            for (const std::uint32_t usage : keys) {
                const auto evdev = evdevCodeFromHidUsage(usage);
                const KeyLevelSymbols* levels = evdev ? symbols.forEvdevCode(*evdev) : nullptr;
                const auto character = levels ? keysymCharacter(levels->at(level)) : std::nullopt;
                // The first key found keeps the character: fewer modifiers, then the US table's order.
                if (character) {
                    table.try_emplace(static_cast<int>(*character), KeyStroke{usage, mods}.encodedValue());
                }
            }
        }
    }
    return table;
}

} // namespace ruzedor::model
