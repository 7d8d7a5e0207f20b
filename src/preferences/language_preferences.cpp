#include "preferences/language_preferences.h"

#include <array>
#include <QSettings>

namespace ruzedor::preferences {
namespace {

const QString storeKey = QStringLiteral("interfaceLanguage");

// Stored words in enumerator order.
const std::array<QString, 3> languageWords{QStringLiteral("system"), QStringLiteral("en"),
                                           QStringLiteral("ja")};

InterfaceLanguage languageFromWord(const QString& word) {
    for (std::size_t index = 0; index < languageWords.size(); ++index) {
        if (languageWords[index] == word) {
            return static_cast<InterfaceLanguage>(index);
        }
    }
    return InterfaceLanguage::system;
}

} // namespace

LanguagePreferences::LanguagePreferences(QSettings& store, QObject* parent)
    : QObject(parent)
    , store_(store)
    , language_(languageFromWord(store.value(storeKey).toString())) {}

i18n::AppLocale LanguagePreferences::locale() const {
    switch (language_) {
    case InterfaceLanguage::english:
        return i18n::AppLocale::en;
    case InterfaceLanguage::japanese:
        return i18n::AppLocale::ja;
    case InterfaceLanguage::system:
        break;
    }
    return i18n::localeFromSystem();
}

void LanguagePreferences::setLanguage(InterfaceLanguage language) {
    store_.setValue(storeKey, languageWords.at(static_cast<std::size_t>(language)));
    language_ = language;
    i18n::setCurrentLocale(locale());
}

} // namespace ruzedor::preferences
