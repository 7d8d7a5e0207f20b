#include "base/app_locale.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace ruzedor::i18n {
namespace {

struct TagCase {
    const char* tag;
    AppLocale expected;
};

class LocaleFromTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(LocaleFromTagTest, OnlyJapaneseSelectsJapanese) {
    EXPECT_EQ(localeFromTag(QString::fromLatin1(GetParam().tag)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SystemTags, LocaleFromTagTest,
                         ::testing::Values(TagCase{"ja_JP", AppLocale::ja}, TagCase{"ja-JP", AppLocale::ja},
                                           TagCase{"ja", AppLocale::ja}, TagCase{"ja_Jpan_JP", AppLocale::ja},
                                           TagCase{"en_GB", AppLocale::en}, TagCase{"en_US", AppLocale::en},
                                           TagCase{"de_DE", AppLocale::en}, TagCase{"zh_CN", AppLocale::en},
                                           TagCase{"zh_Hans_CN", AppLocale::en}, TagCase{"C", AppLocale::en},
                                           TagCase{"", AppLocale::en}));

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
    setCurrentLocale(AppLocale::ja);
    setCurrentLocale(AppLocale::en);
    EXPECT_EQ(qtTrId("common.widget.cancel"), QStringLiteral("Cancel"));
}

TEST_F(CurrentLocaleTest, QtsOwnDialogTextsAndFormatsFollowTheLanguage) {
    setCurrentLocale(AppLocale::ja);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("アドレス:"));
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    setCurrentLocale(AppLocale::en);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
}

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

INSTANTIATE_TEST_SUITE_P(Systems, FormatLocaleTest,
                         ::testing::Values(FormatCase{AppLocale::en, "en_GB", "en_GB"},
                                           FormatCase{AppLocale::en, "de_DE", "en_US"},
                                           FormatCase{AppLocale::en, "ja_JP", "en_US"},
                                           FormatCase{AppLocale::ja, "en_GB", "ja_JP"},
                                           FormatCase{AppLocale::ja, "ja_JP", "ja_JP"},
                                           FormatCase{AppLocale::en, "C", "en_US"}));

TEST_F(CurrentLocaleTest, FixedLanguageLookupIgnoresTheCurrentLocale) {
    setCurrentLocale(AppLocale::ja);
    EXPECT_EQ(textIn(AppLocale::en, "common.widget.yes"), QStringLiteral("Yes"));
    EXPECT_EQ(textIn(AppLocale::ja, "common.widget.yes"), QStringLiteral("はい"));
    EXPECT_EQ(textIn(AppLocale::en, "no.such.id"), QStringLiteral("no.such.id"));
}

} // namespace
} // namespace ruzedor::i18n
