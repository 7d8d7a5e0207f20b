// What the desktop says about its keyboard layout, in each of the forms it says it.
#include "preferences/desktop_layout.h"

#include <gtest/gtest.h>

namespace ruzedor::preferences {
namespace {

TEST(DesktopLayoutTest, ReadsTheFirstLayoutOfEachSource) {
    const DesktopLayout german{QStringLiteral("de"), QString()};
    const DesktopLayout dvorak{QStringLiteral("us"), QStringLiteral("dvorak")};
    // The explicit length keeps the NUL bytes that separate the fields. 15 bytes end right after
    // the NUL behind "de", so the variant field is absent and must read as empty.
    EXPECT_EQ(layoutFromXkbRulesNames(QByteArray("evdev\0pc105\0de\0\0\0", 15)), german);
    // Layouts and variants are lists paired by position: "us,de" with "dvorak," gives us with
    // dvorak, and de without a variant.
    EXPECT_EQ(layoutFromXkbRulesNames(QByteArray("evdev\0pc105\0us,de\0dvorak,\0grp:alt_shift_toggle\0", 48)),
              dvorak);
    // 13 bytes end with an empty layout field, which means no answer, not a layout with an empty
    // name.
    EXPECT_EQ(layoutFromXkbRulesNames(QByteArray("evdev\0pc105\0\0\0\0", 13)), std::nullopt);
    EXPECT_EQ(layoutFromXkbRulesNames(QByteArray()), std::nullopt);

    EXPECT_EQ(layoutFromLocalectlStatus(QStringLiteral("   System Locale: LANG=de_DE.UTF-8\n"
                                                       "       VC Keymap: de\n"
                                                       "      X11 Layout: de\n"
                                                       "       X11 Model: pc105\n")),
              german);
    EXPECT_EQ(layoutFromLocalectlStatus(QStringLiteral("      X11 Layout: us\n     X11 Variant: dvorak\n")),
              dvorak);
    // The console keymap is no substitute for a missing X11 layout.
    EXPECT_EQ(layoutFromLocalectlStatus(QStringLiteral("       VC Keymap: (unset)\n")), std::nullopt);

    // Values may be quoted, as here, or bare, as in the next text.
    EXPECT_EQ(
        layoutFromDefaultKeyboard(QStringLiteral("XKBMODEL=\"pc105\"\nXKBLAYOUT=\"de\"\nXKBVARIANT=\"\"\n")),
        german);
    EXPECT_EQ(layoutFromDefaultKeyboard(QStringLiteral("XKBLAYOUT=us,de\nXKBVARIANT=dvorak,\n")), dvorak);
    EXPECT_EQ(layoutFromDefaultKeyboard(QStringLiteral("# nothing here\n")), std::nullopt);
}

} // namespace
} // namespace ruzedor::preferences
