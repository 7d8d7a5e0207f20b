/*
 * Keeps the interface language as an optional locale, where an empty value means following the
 * system. Construction only reads the choice; the texts are installed when it is set.
 */
#include "preferences/language_preferences.h"

#include <QSettings>

namespace ruzedor::preferences {
namespace {

const QString storeKey = QStringLiteral("interfaceLanguage");
const QString systemWord = QStringLiteral("system");

} // namespace

LanguagePreferences::LanguagePreferences(QSettings& store, QObject* parent)
    : QObject(parent)
    , store_(store)
    , language_(i18n::AppLocale::fromFileTag(store.value(storeKey).toString())) {}

i18n::AppLocale LanguagePreferences::locale() const {
    return language_.value_or(i18n::localeFromSystem());
}

void LanguagePreferences::setLanguage(InterfaceLanguage language) {
    store_.setValue(storeKey, language ? language->tag() : systemWord);
    // Must precede the next line, because locale() reads this member.
    language_ = language;
    i18n::setCurrentLocale(locale());
}

} // namespace ruzedor::preferences
