/*
 * Checks the JSON texts in which the keyboard and theme settings are stored, by decoding fixed
 * texts and by encoding records and reading them back. Theme decoding runs as two parameterised
 * groups: texts that give a record, with defaults for what they leave out, and texts that must
 * throw a SettingsDecodeError with a given message. The keyboard tests add the optional xkb
 * layout, and the last test covers the readable text form, which is separate from the stored one.
 */
#include "preferences/app_keyboard_settings.h"
#include "preferences/app_theme_settings.h"
#include "preferences/settings_json.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace ruzedor::preferences {
namespace {

using Theme = AppThemeSettings;

// The name becomes part of the test's name, so it has to be unique in the group and made of
// letters, digits or underscores.
struct ThemeDecodeCase {
    const char* name;
    const char* stored;
    Theme expected;
};

class ThemeDecodeTest : public ::testing::TestWithParam<ThemeDecodeCase> {};

TEST_P(ThemeDecodeTest, MissingOrNullFieldsTakeTheirDefaults) {
    EXPECT_EQ(decodeAppThemeSettings(QString::fromUtf8(GetParam().stored)), GetParam().expected);
}

// A null counts as a missing field and an unknown field such as "font" is ignored. The defaults
// are system, system and orange, so {"themeMode":"dark"} alone still gives an orange accent.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, ThemeDecodeTest,
    ::testing::Values(
        ThemeDecodeCase{"onlyThemeMode", R"({"themeMode":"dark"})",
                        Theme{ThemeMode::dark, AccentColorMode::system, AccentColorType::orange}},
        ThemeDecodeCase{"empty", "{}", Theme{}},
        ThemeDecodeCase{"nullAndExtraFields", R"({"themeMode":null,"accentColor":"teal","font":"big"})",
                        Theme{ThemeMode::system, AccentColorMode::system, AccentColorType::teal}},
        ThemeDecodeCase{"allFields",
                        R"({"themeMode":"light","accentColorMode":"manual","accentColor":"green"})",
                        Theme{ThemeMode::light, AccentColorMode::manual, AccentColorType::green}}),
    [](const auto& info) { return std::string(info.param.name); });

// The texts are std::string because some cases are put together from repeated characters.
struct DecodeErrorCase {
    const char* name;
    std::string stored;
    std::string messageStart;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const DecodeErrorCase& value, std::ostream* out) {
    *out << value.name;
}

class DecodeErrorTest : public ::testing::TestWithParam<DecodeErrorCase> {};

TEST_P(DecodeErrorTest, UnreadableTextsFailWithAReason) {
    try {
        decodeAppThemeSettings(QString::fromStdString(GetParam().stored));
        // Reached only if decoding didn't throw. An exception of another type isn't caught here
        // and fails the test too.
        FAIL() << "decoded without error";
    } catch (const SettingsDecodeError& e) {
        // Only the beginning is compared, which leaves room for the parser's own details after it.
        EXPECT_TRUE(std::string(e.what()).starts_with(GetParam().messageStart)) << e.what();
    }
}

// Three cases sit at limits. The object plus 32 arrays makes 33 levels, one more than allowed.
// Quoted values are cut after 60 characters: 60 letters for a text, but for an array the bracket
// and quotation mark come first, leaving 58. 1e400 is beyond the largest double, so the JSON
// parser itself refuses it before any field is looked at.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, DecodeErrorTest,
    ::testing::Values(
        DecodeErrorCase{"unknownThemeMode", R"({"themeMode":"sepia"})",
                        "`sepia` is not one of the supported values: system, light, dark"},
        DecodeErrorCase{
            "unknownAccentColor", R"({"accentColor":"pink"})",
            "`pink` is not one of the supported values: yellow, orange, red, magenta, purple, blue, "
            "teal, green"},
        DecodeErrorCase{"numberInsteadOfText", R"({"accentColorMode":1})",
                        "`1` is not one of the supported values: system, manual"},
        DecodeErrorCase{"caseMatters", R"({"themeMode":"Dark"})", "`Dark` is not one of"},
        DecodeErrorCase{"notJson", "dark", "[json.exception.parse_error"},
        DecodeErrorCase{"truncated", R"({"themeMode":"da)", "[json.exception.parse_error"},
        DecodeErrorCase{"notAnObject", R"(["dark"])", "expected a JSON object"},
        DecodeErrorCase{"numberBeyondADouble", R"({"themeMode":1e400})", "[json.exception.out_of_range.406]"},
        DecodeErrorCase{"nestedTooDeep",
                        R"({"themeMode":)" + std::string(32, '[') + std::string(32, ']') + "}",
                        "appTheme nests arrays and objects deeper than 32 levels"},
        DecodeErrorCase{"longTextQuotedInPart", R"({"themeMode":")" + std::string(1000, 'b') + R"("})",
                        "`" + std::string(60, 'b') + "...` is not one of the supported values"},
        DecodeErrorCase{"longValueQuotedInPart", R"({"themeMode":[")" + std::string(1000, 'a') + R"("]})",
                        "`[\"" + std::string(58, 'a') + "...` is not one of the supported values"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyboardSettingsCodecTest, ReadsWhatItWritesInFieldOrder) {
    const AppKeyboardSettings settings{model::AppKeyboardLanguage::us, model::AppKeyboardPlatform::macOs};
    const QString text = encodeAppKeyboardSettings(settings);
    // Without an xkb layout its two fields aren't written at all, not even as null.
    EXPECT_EQ(text, QStringLiteral(R"({"language":"us","platform":"macOs"})"));
    EXPECT_EQ(decodeAppKeyboardSettings(text), settings);
    // The missing language takes its default, jp, while the platform is kept.
    EXPECT_EQ(decodeAppKeyboardSettings(QStringLiteral(R"({"platform":"macOs"})")),
              (AppKeyboardSettings{model::AppKeyboardLanguage::jp, model::AppKeyboardPlatform::macOs}));
    // "de" exists as an xkb layout but isn't a value of the language field.
    EXPECT_THROW(decodeAppKeyboardSettings(QStringLiteral(R"({"language":"de"})")), SettingsDecodeError);
}

TEST(KeyboardSettingsCodecTest, AnXkbLayoutIsStoredBesideTheLanguage) {
    // The language field keeps its own value beside the xkb layout, and both have to survive the
    // round trip.
    const AppKeyboardSettings german{model::AppKeyboardLanguage::us, model::AppKeyboardPlatform::windows,
                                     QStringLiteral("de"), QStringLiteral("nodeadkeys")};
    const QString text = encodeAppKeyboardSettings(german);
    EXPECT_EQ(text,
              QStringLiteral(
                  R"({"language":"us","platform":"windows","xkbLayout":"de","xkbVariant":"nodeadkeys"})"));
    EXPECT_EQ(decodeAppKeyboardSettings(text), german);
    EXPECT_EQ(german.hostLayout().name(), QStringLiteral("de(nodeadkeys)"));
    // A layout that isn't a text is an error; the number isn't turned into "3" or replaced with a
    // default.
    EXPECT_THROW(decodeAppKeyboardSettings(QStringLiteral(R"({"xkbLayout":3})")), SettingsDecodeError);
}

TEST(ThemeSettingsCodecTest, WritesCompactJsonInFieldOrder) {
    const Theme settings{ThemeMode::dark, AccentColorMode::manual, AccentColorType::magenta};
    const QString text = encodeAppThemeSettings(settings);
    // The whole text is compared, so a changed field order or added white space fails here
    // although it would still decode.
    EXPECT_EQ(text,
              QStringLiteral(R"({"themeMode":"dark","accentColorMode":"manual","accentColor":"magenta"})"));
    EXPECT_EQ(decodeAppThemeSettings(text), settings);
}

TEST(SettingsTextFormTest, NamesEveryFieldWithItsEnumeration) {
    // The xkb fields don't appear in this form when they are unset.
    EXPECT_EQ(AppKeyboardSettings{}.toString(),
              QStringLiteral("AppKeyboardSettings(language: AppKeyboardLanguage.jp, platform: "
                             "AppKeyboardPlatform.windows)"));
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside the braces.
    EXPECT_EQ((Theme{ThemeMode::light, AccentColorMode::manual, AccentColorType::teal}.toString()),
              QStringLiteral(
                  "AppThemeSettings(themeMode: ThemeMode.light, accentColorMode: AccentColorMode.manual, "
                  "accentColor: AccentColorType.teal)"));
}

} // namespace
} // namespace ruzedor::preferences
