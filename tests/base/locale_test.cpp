/*
 * Checks how a language is picked from a system tag, how switching it replaces the tool's and Qt's
 * texts, and which regional formats go with it. The current locale is shared by the whole process,
 * so tests that switch it use a fixture with a TearDown(). The tag and format tests only compare
 * returned values and need no such fixture.
 */
#include "base/app_locale.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace ruzedor::i18n {
namespace {

// The tool's language by its tag ("en" when the file is missing, which the test then reports).
AppLocale locale(const char* tag) {
    const auto found = AppLocale::fromFileTag(QString::fromLatin1(tag));
    // EXPECT rather than ASSERT, because ASSERT macros return without a value and do not compile
    // in a function that returns one.
    EXPECT_TRUE(found) << tag;
    return found.value_or(AppLocale::en);
}

// A system's language tag and the file tag of the language it should lead to.
struct TagCase {
    const char* tag;
    const char* expected;
};

class LocaleFromTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(LocaleFromTagTest, PicksTheDesktopsLanguageWhenTheToolHasItAndEnglishOtherwise) {
    EXPECT_EQ(localeFromTag(QString::fromLatin1(GetParam().tag)).tag(),
              QString::fromLatin1(GetParam().expected));
}

// Region, encoding and modifier do not matter where a language has one general translation:
// de_AT.UTF-8 and de_DE@euro both give de. Portuguese and Chinese exist for one region only, so
// pt_PT and zh_TW fall back to English, while zh_Hans_CN still finds zh_CN despite the script in
// the middle. Tags that name no language, such as C, POSIX and the empty one, give English too.
INSTANTIATE_TEST_SUITE_P(
    SystemTags, LocaleFromTagTest,
    ::testing::Values(TagCase{"ja_JP", "ja"}, TagCase{"ja-JP", "ja"}, TagCase{"ja", "ja"},
                      TagCase{"ja_Jpan_JP", "ja"}, TagCase{"en_GB", "en"}, TagCase{"en_US", "en"},
                      TagCase{"de_DE", "de"}, TagCase{"de_AT.UTF-8", "de"}, TagCase{"de_DE@euro", "de"},
                      TagCase{"fr_CA", "fr"}, TagCase{"fr_FR.UTF-8", "fr"}, TagCase{"es_MX", "es"},
                      TagCase{"es-ES", "es"}, TagCase{"pt_BR.UTF-8", "pt_BR"}, TagCase{"pt_PT", "en"},
                      TagCase{"zh_CN", "zh_CN"}, TagCase{"zh_Hans_CN", "zh_CN"}, TagCase{"zh_TW", "en"},
                      TagCase{"ko_KR.UTF-8", "ko"}, TagCase{"it_IT", "en"}, TagCase{"C", "en"},
                      TagCase{"POSIX", "en"}, TagCase{"", "en"}));

TEST(AvailableLocalesTest, EveryTranslationFileIsALanguageWithEnglishFirst) {
    QStringList tags;
    for (const AppLocale available : availableLocales()) {
        tags << available.tag();
    }
    // English comes first and the others follow in the order of their tags. A new translation has
    // to be added to this list.
    EXPECT_EQ(tags, QStringList({QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                 QStringLiteral("fr"), QStringLiteral("ja"), QStringLiteral("ko"),
                                 QStringLiteral("pt_BR"), QStringLiteral("zh_CN")}));
    // fromFileTag() takes exact tags only. It neither completes pt to pt_BR nor shortens de_DE to
    // de, as localeFromTag() does with the latter.
    EXPECT_FALSE(AppLocale::fromFileTag(QStringLiteral("pt")));
    EXPECT_FALSE(AppLocale::fromFileTag(QStringLiteral("de_DE")));
}

// Restores English after each test so other tests see the default texts.
class CurrentLocaleTest : public ::testing::Test {
protected:
    void TearDown() override { setCurrentLocale(AppLocale::en); }
};

TEST_F(CurrentLocaleTest, SwitchingReplacesTheInstalledTexts) {
    setCurrentLocale(AppLocale::ja);
    EXPECT_EQ(currentLocale(), AppLocale::ja);
    EXPECT_EQ(qtTrId("common.widget.cancel"), QStringLiteral("キャンセル"));
    setCurrentLocale(AppLocale::en);
    EXPECT_EQ(currentLocale(), AppLocale::en);
    EXPECT_EQ(qtTrId("common.widget.cancel"), QStringLiteral("Cancel"));
    // Switching again must not leave the earlier translator shadowing the new one.
    setCurrentLocale(AppLocale::ja);
    // Sets the language that is already current. A translator installed twice but removed once
    // would still answer in Japanese after the switch below.
    setCurrentLocale(AppLocale::ja);
    setCurrentLocale(AppLocale::en);
    EXPECT_EQ(qtTrId("common.widget.cancel"), QStringLiteral("Cancel"));
}

struct LanguageCase {
    const char* tag;
    const char* cancel;     // the language's own text of a known id
    const char* nativeName; // how the language list names it
    const char* qtLookIn;   // Qt's file dialog text
    QLocale::Language formats;
};

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    void TearDown() override { setCurrentLocale(AppLocale::en); }
};

TEST_P(LanguageTest, LoadsItsTextsQtsOwnDialogTextsAndFormats) {
    const LanguageCase& c = GetParam();
    setCurrentLocale(locale(c.tag));
    EXPECT_EQ(currentLocale().tag(), QString::fromLatin1(c.tag));
    EXPECT_EQ(qtTrId("common.widget.cancel"), QString::fromUtf8(c.cancel));
    EXPECT_EQ(currentLocale().nativeName(), QString::fromUtf8(c.nativeName));
    // translate() returns the source text when no translation is found. The English case therefore
    // shows that no other language's Qt texts are left installed, and the other cases that Qt's
    // own catalogue was loaded.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(c.qtLookIn));
    // A default-constructed QLocale is the application's default locale, so this shows that
    // switching the language sets the formats as well.
    EXPECT_EQ(QLocale().language(), c.formats);
}

// The tags double as test names, in which GoogleTest accepts only letters, digits and underscores;
// a tag with a hyphen would not work here.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    ::testing::Values(LanguageCase{"en", "Cancel", "English", "Look in:", QLocale::English},
                      LanguageCase{"ja", "キャンセル", "日本語", "アドレス:", QLocale::Japanese},
                      LanguageCase{"de", "Abbrechen", "Deutsch", "Suchen in:", QLocale::German},
                      LanguageCase{"fr", "Annuler", "Français", "Voir dans :", QLocale::French},
                      LanguageCase{"es", "Cancelar", "Español", "Ver en:", QLocale::Spanish}),
    [](const auto& info) { return std::string(info.param.tag); });

// The chosen language, the system's locale name and the name of the locale whose formats should be
// used.
struct FormatCase {
    AppLocale locale;
    const char* system;
    const char* expected;
};

class FormatLocaleTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatLocaleTest, KeepsTheSystemsVariantOfTheLanguageOnly) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatLocaleFor(c.locale, QLocale(QString::fromLatin1(c.system))).name(),
              QString::fromLatin1(c.expected));
}

// The system's region survives only when its language is the chosen one: English on en_GB keeps
// en_GB, but English on de_DE becomes en_US. The C locale counts as another language, so it gives
// en_US as well.
INSTANTIATE_TEST_SUITE_P(Systems, FormatLocaleTest,
                         ::testing::Values(FormatCase{AppLocale::en, "en_GB", "en_GB"},
                                           FormatCase{AppLocale::en, "de_DE", "en_US"},
                                           FormatCase{AppLocale::en, "ja_JP", "en_US"},
                                           FormatCase{AppLocale::ja, "en_GB", "ja_JP"},
                                           FormatCase{AppLocale::ja, "ja_JP", "ja_JP"},
                                           FormatCase{AppLocale::en, "C", "en_US"},
                                           FormatCase{AppLocale::en, "de_AT", "en_US"}));

// The same rule for languages looked up by tag. A tag without a region gets a country, as de on
// en_US becomes de_DE, while pt_BR and zh_CN come back with the region they already name.
TEST(FormatLocaleTest, NewLanguagesKeepTheSystemsVariantOrTakeTheirOwnCountry) {
    EXPECT_EQ(formatLocaleFor(locale("de"), QLocale(QStringLiteral("de_AT"))).name(),
              QStringLiteral("de_AT"));
    EXPECT_EQ(formatLocaleFor(locale("de"), QLocale(QStringLiteral("en_US"))).name(),
              QStringLiteral("de_DE"));
    EXPECT_EQ(formatLocaleFor(locale("fr"), QLocale(QStringLiteral("fr_CA"))).name(),
              QStringLiteral("fr_CA"));
    EXPECT_EQ(formatLocaleFor(locale("pt_BR"), QLocale(QStringLiteral("en_GB"))).name(),
              QStringLiteral("pt_BR"));
    EXPECT_EQ(formatLocaleFor(locale("zh_CN"), QLocale(QStringLiteral("C"))).name(), QStringLiteral("zh_CN"));
    EXPECT_EQ(formatLocaleFor(locale("ko"), QLocale(QStringLiteral("ja_JP"))).name(),
              QStringLiteral("ko_KR"));
}

TEST_F(CurrentLocaleTest, FixedLanguageLookupIgnoresTheCurrentLocale) {
    setCurrentLocale(AppLocale::ja);
    EXPECT_EQ(textIn(AppLocale::en, "common.widget.yes"), QStringLiteral("Yes"));
    EXPECT_EQ(textIn(AppLocale::ja, "common.widget.yes"), QStringLiteral("はい"));
    // An unknown id comes back as its own text, the way qtTrId() treats one.
    EXPECT_EQ(textIn(AppLocale::en, "no.such.id"), QStringLiteral("no.such.id"));
}

} // namespace
} // namespace ruzedor::i18n
