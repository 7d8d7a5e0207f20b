/*
 * Checks the texts of keyboard errors in English and Japanese: the message of each kind, its
 * printed name, and the string built from message and detail. Messages follow a current locale
 * that is kept outside the tests, so a test that reads them sets it first, and the fixture puts
 * English back afterwards.
 */
#include "base/app_locale.h"
#include "model/keyboard/keyboard_error.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

using i18n::AppLocale;

class KeyboardErrorTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a locale set by one test does not carry over into the
    // next.
    void TearDown() override { i18n::setCurrentLocale(AppLocale::en); }
};

TEST_F(KeyboardErrorTest, EveryKindHasItsOwnMessageInBothLanguages) {
    // Casting the counter relies on the enumerators running from 0 without holes.
    for (int index = 0; index < keyboardErrorTypeCount; ++index) {
        const auto kind = static_cast<KeyboardErrorType>(index);
        const QString name = keyboardErrorTypePrintedName(kind);
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(name.startsWith(QStringLiteral("KeyboardErrorType.")));
        // 18 is the length of "KeyboardErrorType.", which the assertion above has confirmed is
        // there. A message equal to this id counts as missing text.
        const QString id = QStringLiteral("core.error.") + name.mid(18);

        i18n::setCurrentLocale(AppLocale::en);
        const QString english = keyboardErrorMessage(kind);
        i18n::setCurrentLocale(AppLocale::ja);
        const QString japanese = keyboardErrorMessage(kind);

        EXPECT_FALSE(english.isEmpty());
        EXPECT_NE(english, id);
        EXPECT_FALSE(japanese.isEmpty());
        EXPECT_NE(japanese, id);
        EXPECT_NE(english, japanese);
    }
}

TEST_F(KeyboardErrorTest, PrintedNamesFollowTheEnumeration) {
    EXPECT_EQ(keyboardErrorTypePrintedName(KeyboardErrorType::hidException),
              QStringLiteral("KeyboardErrorType.hidException"));
    EXPECT_EQ(keyboardErrorTypePrintedName(KeyboardErrorType::fileOperaronCancelled),
              QStringLiteral("KeyboardErrorType.fileOperaronCancelled"));
    EXPECT_EQ(keyboardErrorTypePrintedName(KeyboardErrorType::storageError),
              QStringLiteral("KeyboardErrorType.storageError"));
}

TEST_F(KeyboardErrorTest, TextIsMessageFollowedByDetailWithoutSeparator) {
    i18n::setCurrentLocale(AppLocale::ja);
    const KeyboardException withDetail(KeyboardErrorType::keymapError, QStringLiteral("layer 9"));
    EXPECT_EQ(withDetail.toString(), QStringLiteral("対応していないキーマップの構成です。layer 9"));
    // what() ends up in logs: always English, whatever the user's language.
    EXPECT_STREQ(withDetail.what(), "Unsupported keymap configuration.layer 9");

    const KeyboardException withoutDetail(KeyboardErrorType::deviceBusy);
    // With no detail the string is the message alone, with nothing added after it.
    EXPECT_EQ(withoutDetail.toString(), QStringLiteral("キーボードはビジー状態です。"));
    EXPECT_STREQ(withoutDetail.what(), "The keyboard is busy.");
    EXPECT_FALSE(withoutDetail.detail().has_value());
}

} // namespace
} // namespace ruzedor::model
