#pragma once

#include <array>
#include <optional>
#include <QLocale>
#include <QString>
#include <vector>

// The user-interface language and the translators that provide its texts.
namespace ruzedor::i18n {

class AppLocale;
const std::vector<AppLocale>& availableLocales();

// A user-interface language: the tag of one embedded translation file (ruzedor_<tag>.ts), such as
// "en", "ja" or "pt_BR". The languages are the translation files present, so adding a file adds a
// language. A literal type, so that locales in static tables are ready before any code runs.
class AppLocale {
public:
    static const AppLocale en;
    static const AppLocale ja;

    constexpr AppLocale() = default;

    // The language of that tag when a translation file has exactly that tag.
    static std::optional<AppLocale> fromFileTag(const QString& tag);

    QString tag() const { return QString::fromLatin1(tag_.data()); }
    // The language's name in the language itself ("Deutsch"), for choosing it whatever the current
    // language is.
    QString nativeName() const;

    constexpr bool operator==(const AppLocale&) const = default;

private:
    friend const std::vector<AppLocale>& availableLocales();

    static constexpr std::size_t capacity = 16;

    constexpr explicit AppLocale(const char* tag) {
        for (std::size_t index = 0; index + 1 < capacity && tag[index] != '\0'; ++index) {
            tag_[index] = tag[index];
        }
    }

    std::array<char, capacity> tag_{'e', 'n'};
};

inline constexpr AppLocale AppLocale::en{"en"};
inline constexpr AppLocale AppLocale::ja{"ja"};

// Every language there is a translation file for: English first, the others by tag.
const std::vector<AppLocale>& availableLocales();

// The language of the operating system's locale: one of the available languages, else English.
AppLocale localeFromSystem();
// The language of a locale tag such as "ja_JP", "de-AT", "pt_BR.UTF-8": the available language with
// the same language and, when its tag names a country ("pt_BR", "zh_CN"), the same country. English
// otherwise.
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
