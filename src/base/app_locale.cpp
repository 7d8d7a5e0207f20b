#include "base/app_locale.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace ruzedor::i18n {

namespace {

const QString qmPrefix = QStringLiteral("ruzedor_");

QString qmPath(AppLocale locale) {
    return QStringLiteral(":/i18n/") + qmPrefix + locale.tag() + QStringLiteral(".qm");
}

// A language tag as the translation file names carry it: letters and at most one country.
bool isFileTag(const QString& tag) {
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    return pattern.match(tag).hasMatch();
}

std::mutex currentMutex;
AppLocale current = AppLocale::en;

// The translator installed into the application; owned here so it can be removed again.
std::unique_ptr<QTranslator>& installedTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's own texts (file, print and message dialogs, context menus); English needs none.
std::unique_ptr<QTranslator>& installedQtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> qtTranslatorFor(AppLocale locale) {
    if (locale == AppLocale::en) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + locale.tag(),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without Qt's translations its dialogs stay English; the application's own texts still switch.
        qWarning("Qt's translations for %s are missing", qPrintable(locale.tag()));
        return nullptr;
    }
    return translator;
}

// Replaces `installed` by `next`: the new texts go in before the old ones go out, so the language
// change events that both steps send find the new language either time.
void replaceTranslator(std::unique_ptr<QTranslator>& installed, std::unique_ptr<QTranslator> next) {
    if (next) {
        QCoreApplication::installTranslator(next.get());
    }
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
    }
    installed = std::move(next);
}

// One translator per locale that is never installed, for lookups in a fixed language.
const QTranslator& lookupTranslator(AppLocale locale) {
    static std::once_flag once;
    static std::map<QString, std::unique_ptr<QTranslator>> translators;
    std::call_once(once, [] {
        for (const AppLocale available : availableLocales()) {
            auto translator = std::make_unique<QTranslator>();
            (void)translator->load(qmPath(available));
            translators.emplace(available.tag(), std::move(translator));
        }
    });
    const auto found = translators.find(locale.tag());
    return found != translators.end() ? *found->second : *translators.at(AppLocale::en.tag());
}

// Whether a desktop locale is of the language of `locale`: the same language, and the same country
// when the translation is for one country only.
bool sameLanguage(AppLocale locale, const QLocale& desktop) {
    const QLocale language(locale.tag());
    return language.language() == desktop.language() &&
           (!locale.tag().contains(QLatin1Char('_')) || language.territory() == desktop.territory());
}

} // namespace

std::optional<AppLocale> AppLocale::fromFileTag(const QString& tag) {
    const auto& locales = availableLocales();
    const auto found = std::find_if(locales.begin(), locales.end(),
                                    [&tag](AppLocale locale) { return locale.tag() == tag; });
    return found != locales.end() ? std::optional(*found) : std::nullopt;
}

QString AppLocale::nativeName() const {
    //% "English"
    static const char* const nameId = QT_TRID_NOOP("language.name");
    return textIn(*this, nameId);
}

const std::vector<AppLocale>& availableLocales() {
    static const std::vector<AppLocale> locales = [] {
        std::vector<AppLocale> found{AppLocale::en};
        const QStringList files =
            QDir(QStringLiteral(":/i18n"))
                .entryList({qmPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            const QString tag = file.mid(qmPrefix.size()).chopped(3);
            if (isFileTag(tag) && tag != AppLocale::en.tag()) {
                found.push_back(AppLocale(tag.toLatin1().constData()));
            }
        }
        return found;
    }();
    return locales;
}

AppLocale localeFromSystem() {
    return localeFromTag(QLocale::system().name());
}

AppLocale localeFromTag(const QString& tag) {
    // The encoding and modifier say nothing about the language: "de_DE.UTF-8@euro".
    static const QRegularExpression suffix(QStringLiteral("[.@].*$"));
    QString name = tag;
    name.remove(suffix);
    if (name.isEmpty()) {
        return AppLocale::en;
    }
    const QLocale desktop(name);
    for (const AppLocale locale : availableLocales()) {
        if (sameLanguage(locale, desktop)) {
            return locale;
        }
    }
    return AppLocale::en;
}

void setCurrentLocale(AppLocale locale) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmPath(locale))) {
        qWarning("Translations for the selected language are missing");
        return;
    }
    {
        const std::lock_guard lock(currentMutex);
        current = locale;
    }
    QLocale::setDefault(formatLocaleFor(locale, QLocale::system()));
    replaceTranslator(installedQtTranslator(), qtTranslatorFor(locale));
    replaceTranslator(installedTranslator(), std::move(translator));
}

QLocale formatLocaleFor(AppLocale locale, const QLocale& system) {
    // The system's own variant of the language keeps its conventions (en_GB dates stay British).
    const QLocale language(locale.tag());
    return system.language() == language.language() ? system : language;
}

AppLocale currentLocale() {
    const std::lock_guard lock(currentMutex);
    return current;
}

QString textIn(AppLocale locale, const char* id) {
    const QString text = lookupTranslator(locale).translate(nullptr, id);
    return text.isEmpty() ? QString::fromUtf8(id) : text;
}

} // namespace ruzedor::i18n
