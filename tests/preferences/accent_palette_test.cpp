/*
 * Checks how a palette of seven shades is derived from one normal colour, for named colours and
 * for the platform's accent, and which palette a set of theme settings selects. Named colours run
 * as parameterised cases that compare the normal shade with its hex text and the shades with each
 * other. The remaining tests cover the hex form of a colour in both directions, which the palette
 * tests use to state their expectations.
 */
#include "preferences/accent_palette.h"
#include "qstring_printer.h"

#include <array>
#include <gtest/gtest.h>

namespace ruzedor::preferences {
namespace {

struct NamedCase {
    AccentColorType color;
    const char* normal;
};

class NamedAccentTest : public ::testing::TestWithParam<NamedCase> {};

// Weighted sum of the channels, with green counting most. The weights add up to 1000 and the sum
// isn't divided back, so white gives 255000 and #FFEB3B gives 76245 + 137945 + 6726 = 220916. Only
// comparisons between two results mean anything.
int brightness(Rgb c) {
    return c.red * 299 + c.green * 587 + c.blue * 114;
}

TEST_P(NamedAccentTest, NormalShadeAndShadesFromDarkestToLightest) {
    const AccentPalette palette = namedAccentPalette(GetParam().color);
    EXPECT_EQ(palette.normal.hexText(), QString::fromLatin1(GetParam().normal));
    // The order matters: the loop compares each shade with the one before it.
    const std::array<Rgb, 7> shades{palette.darkest, palette.darker,  palette.dark,    palette.normal,
                                    palette.light,   palette.lighter, palette.lightest};
    for (std::size_t i = 1; i < shades.size(); ++i) {
        // Strictly less, so two equal neighbours fail as well.
        EXPECT_LT(brightness(shades[i - 1]), brightness(shades[i])) << "shade " << i;
    }
}

// A named colour is tested only if it has an entry here.
INSTANTIATE_TEST_SUITE_P(Palettes, NamedAccentTest,
                         ::testing::Values(NamedCase{AccentColorType::yellow, "#FFEB3B"},
                                           NamedCase{AccentColorType::orange, "#F7630C"},
                                           NamedCase{AccentColorType::red, "#E81123"},
                                           NamedCase{AccentColorType::magenta, "#B4009E"},
                                           NamedCase{AccentColorType::purple, "#744DA9"},
                                           NamedCase{AccentColorType::blue, "#0078D4"},
                                           NamedCase{AccentColorType::teal, "#00B294"},
                                           NamedCase{AccentColorType::green, "#107C10"}));

TEST(AccentPaletteTest, ShadesMixWithBlackAndWhite) {
    const AccentPalette palette = accentPaletteFromNormal(Rgb::fromValue(0x0078D4));
    // For blue, 212 * 0.55 = 116.6 rounds to 117, or 0x75; for green, 120 * 0.55 = 66, or 0x42.
    EXPECT_EQ(palette.darkest, Rgb::fromValue(0x004275));  // 55 % of each channel
    // Each channel covers 45 % of its distance to 255: 0 becomes 114.75, rounded to 115 or 0x73,
    // and 120 becomes 180.75, rounded to 181 or 0xB5.
    EXPECT_EQ(palette.lightest, Rgb::fromValue(0x73B5E7)); // 45 % of the way to white
}

TEST(AccentPaletteTest, SystemAccentWithoutPlatformColourIsFlatFallback) {
    const AccentPalette palette = systemAccentPalette(std::nullopt);
    // Without a colour from the platform nothing is mixed: all seven shades are the same.
    for (const Rgb shade : {palette.darkest, palette.darker, palette.dark, palette.normal, palette.light,
                            palette.lighter, palette.lightest}) {
        EXPECT_EQ(shade.hexText(), QStringLiteral("#00B7C3"));
    }
    EXPECT_EQ(systemAccentPalette(Rgb::fromValue(0x308CC6)).normal.hexText(), QStringLiteral("#308CC6"));
}

TEST(AccentPaletteTest, EffectiveColourFollowsTheMode) {
    const AccentPalette system = systemAccentPalette(Rgb::fromValue(0x123456));
    // Teal is already chosen here but must have no effect until the accent mode is manual.
    AppThemeSettings settings{ThemeMode::system, AccentColorMode::system, AccentColorType::teal};
    EXPECT_EQ(effectiveAccentColor(settings, system), system);
    settings.accentColorMode = AccentColorMode::manual;
    EXPECT_EQ(effectiveAccentColor(settings, system), namedAccentPalette(AccentColorType::teal));
}

// A case without a value is a text that must be refused.
struct HexCase {
    const char* text;
    std::optional<std::uint32_t> value;
};

class RgbHexTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(RgbHexTest, ParsesOnlySixHexDigits) {
    const auto parsed = Rgb::fromHex(QString::fromLatin1(GetParam().text));
    // Stops on a mismatch, so the expected value below is read only when there is one.
    ASSERT_EQ(parsed.has_value(), GetParam().value.has_value());
    if (parsed) {
        EXPECT_EQ(*parsed, Rgb::fromValue(*GetParam().value));
        EXPECT_EQ(parsed->hexText().toUpper(), parsed->hexText());
    }
}

// The "#" is optional and lower case is accepted. "#0xB7C3" and "+0B7C3" have six characters where
// the digits belong, so a length check alone wouldn't refuse them, and number parsers often accept
// such prefixes.
INSTANTIATE_TEST_SUITE_P(Texts, RgbHexTest,
                         ::testing::Values(HexCase{"#00B7C3", 0x00B7C3}, HexCase{"f7630c", 0xF7630C},
                                           HexCase{"#000000", 0x000000}, HexCase{"#00B7C", std::nullopt},
                                           HexCase{"#0xB7C3", std::nullopt}, HexCase{"+0B7C3", std::nullopt},
                                           HexCase{"#00B7C3FF", std::nullopt}, HexCase{"", std::nullopt}));

TEST(RgbTest, HexTextPadsAndUsesUpperCase) {
    EXPECT_EQ(Rgb::fromValue(0x0a0b0c).hexText(), QStringLiteral("#0A0B0C"));
}

} // namespace
} // namespace ruzedor::preferences
