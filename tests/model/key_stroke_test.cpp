// Key strokes travel as one 32-bit value and are written in tooltips and log lines.
#include "model/keys/hid_key_table.h"
#include "model/keys/key_stroke.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

TEST(KeyStroke, WireValueAndPrintedForm) {
    // The modifiers take the top 8 of the 32 bits and the usage the rest. In print the usage is
    // decimal, 0x070004 being 458756, while the modifiers are hex without padding.
    const struct {
        KeyStroke key;
        std::uint32_t encoded;
        const char* printed;
    } cases[] = {
        {{0x070004, 0x02}, 0x02070004, "key:458756, mods:0x2"},
        {{0x0C00E9, 0}, 0x0C00E9, "key:786665, mods:0x0"},
        {{0x070004, 0xFF}, 0xFF070004, "key:458756, mods:0xff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(c.key.encodedValue(), c.encoded);
        EXPECT_EQ(c.key.toString().toStdString(), c.printed);
    }
}

TEST(ModifierText, NamesTheSetBitsLowestFirst) {
    // 0x42 is 0x02 + 0x40, bits 1 and 6, hence Left Shift before Right Alt.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0x00, ""},
        {0x01, "Left Ctrl"},
        {0x42, "Left Shift + Right Alt"},
        {0xFF,
         "Left Ctrl + Left Shift + Left Alt + Left Gui + Right Ctrl + Right Shift + Right Alt + Right Gui"},
    };
    for (const auto& [mods, text] : cases) {
        // The cast is needed because a std::uint8_t would be streamed as a character.
        EXPECT_EQ(modifierText(mods).toStdString(), text) << int(mods);
    }
}

TEST(KeyText, SymbolWithModifiersOrInvalid) {
    const auto a = baseKeyTable().lookup(0x070004);
    EXPECT_EQ(keyText({0x070004, 0}, a).toStdString(), "A");
    // 0x09 sets bits 0 and 3, Left Ctrl and Left Gui; the symbol comes after the modifiers.
    EXPECT_EQ(keyText({0x070004, 0x09}, a).toStdString(), "Left Ctrl + Left Gui + A");
    EXPECT_EQ(keyText({0x070000, 0}, std::nullopt).toStdString(), "Invalid key code");
}

} // namespace
} // namespace ruzedor::model
