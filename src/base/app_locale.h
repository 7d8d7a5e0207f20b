#pragma once

#include <QLocale>
#include <QString>

// The user-interface language and the translators that provide its texts.
namespace ruzedor::i18n {

enum class AppLocale { en, ja };

// The language of the operating system's locale: Japanese gives ja, everything else en.
AppLocale localeFromSystem();
// The language of a locale tag such as "ja_JP", "ja-JP", "en_GB".
AppLocale localeFromTag(const QString& tag);

// Makes the locale's texts the ones qtTrId returns (replacing the previously installed ones), with
// Qt's own dialog texts and the date and number formats of the same language; every
// widget then gets QEvent::LanguageChange. Needs a QCoreApplication; call it from the thread that
// owns the application object.
void setCurrentLocale(AppLocale locale);
AppLocale currentLocale();

// The locale whose date and number formats go with the interface language: the system's locale when
// it is of that language, else the language's default country.
QLocale formatLocaleFor(AppLocale locale, const QLocale& system);

// The text of a translation id in the given locale, whatever the current locale is
// (log lines and exception texts are always English). Falls back to the id when unknown.
QString textIn(AppLocale locale, const char* id);

} // namespace ruzedor::i18n
