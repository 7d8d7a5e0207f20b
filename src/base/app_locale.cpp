#include "base/app_locale.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace ruzedor::i18n {

namespace {

QString qmPath(AppLocale locale) {
    return locale == AppLocale::ja ? QStringLiteral(":/i18n/ruzedor_ja.qm")
                                   : QStringLiteral(":/i18n/ruzedor_en.qm");
}

std::atomic<AppLocale> current{AppLocale::en};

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
    if (locale != AppLocale::ja) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without Qt's translations its dialogs stay English; the application's own texts still switch.
        qWarning("Qt's Japanese translations are missing");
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
    static QTranslator en;
    static QTranslator ja;
    std::call_once(once, [] {
        (void)en.load(qmPath(AppLocale::en));
        (void)ja.load(qmPath(AppLocale::ja));
    });
    return locale == AppLocale::ja ? ja : en;
}

} // namespace

AppLocale localeFromSystem() {
    return localeFromTag(QLocale::system().name());
}

AppLocale localeFromTag(const QString& tag) {
    // Only the language part decides: ja is the one supported locale of its language, and every
    // other language falls back to the base locale. Accepts "ja_JP", "ja-JP", "ja_JP.UTF-8".
    static const QRegularExpression separators(QStringLiteral("[-_.@]"));
    const QString language = tag.section(separators, 0, 0).toLower();
    return language == QLatin1String("ja") ? AppLocale::ja : AppLocale::en;
}

void setCurrentLocale(AppLocale locale) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmPath(locale))) {
        qWarning("Translations for the selected language are missing");
        return;
    }
    current = locale;
    QLocale::setDefault(formatLocaleFor(locale, QLocale::system()));
    replaceTranslator(installedQtTranslator(), qtTranslatorFor(locale));
    replaceTranslator(installedTranslator(), std::move(translator));
}

QLocale formatLocaleFor(AppLocale locale, const QLocale& system) {
    const QLocale::Language language = locale == AppLocale::ja ? QLocale::Japanese : QLocale::English;
    // The system's own variant of the language keeps its conventions (en_GB dates stay British).
    return system.language() == language ? system : QLocale(language);
}

AppLocale currentLocale() {
    return current;
}

QString textIn(AppLocale locale, const char* id) {
    const QString text = lookupTranslator(locale).translate(nullptr, id);
    return text.isEmpty() ? QString::fromUtf8(id) : text;
}

} // namespace ruzedor::i18n
