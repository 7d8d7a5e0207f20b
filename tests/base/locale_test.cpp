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

TEST_F(CurrentLocaleTest, FixedLanguageLookupIgnoresTheCurrentLocale) {
    setCurrentLocale(AppLocale::ja);
    EXPECT_EQ(textIn(AppLocale::en, "common.widget.yes"), QStringLiteral("Yes"));
    EXPECT_EQ(textIn(AppLocale::ja, "common.widget.yes"), QStringLiteral("はい"));
    EXPECT_EQ(textIn(AppLocale::en, "no.such.id"), QStringLiteral("no.such.id"));
}

} // namespace
} // namespace ruzedor::i18n
