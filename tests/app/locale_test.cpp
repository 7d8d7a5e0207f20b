#include "ui/i18n/app_locale.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace ruzedor::i18n {
namespace {

// Restores English after each test so other tests see the default texts.
class LocaleTest : public ::testing::Test {
protected:
    void TearDown() override { setCurrentLocale(AppLocale::en); }
};

TEST_F(LocaleTest, EmbeddedTablesGiveBothLanguages) {
    setCurrentLocale(AppLocale::ja);
    EXPECT_EQ(currentLocale(), AppLocale::ja);
    EXPECT_EQ(qtTrId("core.error.deviceBusy"), QStringLiteral("キーボードはビジー状態です。"));
    setCurrentLocale(AppLocale::en);
    EXPECT_EQ(currentLocale(), AppLocale::en);
    EXPECT_EQ(qtTrId("core.error.deviceBusy"), QStringLiteral("The keyboard is busy."));
}

} // namespace
} // namespace ruzedor::i18n
