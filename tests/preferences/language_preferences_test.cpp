#include "preferences/language_preferences.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <QSettings>
#include <QTemporaryDir>

namespace ruzedor::preferences {
namespace {

struct StoredCase {
    const char* stored;   // the word in the store, or nullptr for none
    const char* language; // the language read back, or nullptr for the system's
};

// The choice is a word in the store: "system" or a language's tag; a tag the tool has no file for
// (a language removed, or a hand edit) falls back to the system's language rather than to English.
TEST(LanguagePreferencesTest, ReadsTheStoredLanguageByItsTag) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const StoredCase c :
         {StoredCase{nullptr, nullptr}, StoredCase{"system", nullptr}, StoredCase{"en", "en"},
          StoredCase{"ja", "ja"}, StoredCase{"de", "de"}, StoredCase{"pt_BR", "pt_BR"},
          StoredCase{"zh_CN", "zh_CN"}, StoredCase{"it", nullptr}, StoredCase{"pt", nullptr}}) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing");
        QSettings store(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
        store.clear();
        if (c.stored) {
            store.setValue(QStringLiteral("interfaceLanguage"), QString::fromLatin1(c.stored));
        }
        const LanguagePreferences preferences(store);
        ASSERT_EQ(preferences.language().has_value(), c.language != nullptr);
        if (c.language) {
            EXPECT_EQ(preferences.language()->tag(), QString::fromLatin1(c.language));
            EXPECT_EQ(preferences.locale().tag(), QString::fromLatin1(c.language));
        }
    }
}

TEST(LanguagePreferencesTest, StoresTheChoiceAsTheLanguagesTag) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings store(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    LanguagePreferences preferences(store);
    preferences.setLanguage(i18n::AppLocale::fromFileTag(QStringLiteral("fr")));
    EXPECT_EQ(store.value(QStringLiteral("interfaceLanguage")).toString(), QStringLiteral("fr"));
    EXPECT_EQ(i18n::currentLocale().tag(), QStringLiteral("fr"));
    preferences.setLanguage(std::nullopt);
    EXPECT_EQ(store.value(QStringLiteral("interfaceLanguage")).toString(), QStringLiteral("system"));
    EXPECT_FALSE(LanguagePreferences(store).language());
    i18n::setCurrentLocale(i18n::AppLocale::en);
}

} // namespace
} // namespace ruzedor::preferences
