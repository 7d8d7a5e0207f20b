// The .ts files are edited by hand and regenerated with lupdate: an id missing from one language or
// left untranslated would show the bare id, a lost placeholder would drop a value from the text, and
// a source comment above the wrong id would put wrong English into the file on the next regeneration.
#include "base/app_locale.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace ruzedor::i18n {
namespace {

struct Message {
    QString source;
    QStringList forms; // one text, or one per numerus form
    bool unfinished = false;
};

struct TsFile {
    QString language;
    QHash<QString, Message> messages;
};

TsFile readTsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    TsFile ts;
    QXmlStreamReader xml(&file);
    QString id;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            ts.messages.insert(id, {});
        } else if (xml.name() == QLatin1String("source")) {
            ts.messages[id].source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            ts.messages[id].unfinished = !type.isEmpty(); // unfinished, vanished or obsolete
            if (!numerus) {
                ts.messages[id].forms << xml.readElementText();
            }
        } else if (xml.name() == QLatin1String("numerusform")) {
            ts.messages[id].forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return ts;
}

QString sourceDir() {
    return QStringLiteral(RUZEDOR_I18N_SOURCE_DIR);
}

// The placeholders of a text, sorted: %1…%99 and %n.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    found.removeDuplicates();
    return found;
}

TEST(TranslationFilesTest, EveryLanguageTranslatesEveryIdCompletelyWithTheSamePlaceholders) {
    const TsFile english = readTsFile(sourceDir() + QStringLiteral("/ruzedor_en.ts"));
    ASSERT_FALSE(english.messages.isEmpty());
    const QStringList files = QDir(sourceDir()).entryList({QStringLiteral("ruzedor_*.ts")}, QDir::Files);
    ASSERT_EQ(static_cast<std::size_t>(files.size()), availableLocales().size());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const TsFile ts = readTsFile(sourceDir() + QLatin1Char('/') + name);
        const QString tag = name.mid(8).chopped(3);
        const auto locale = AppLocale::fromFileTag(tag);
        ASSERT_TRUE(locale) << "not embedded";
        // lrelease takes the plural rules from the file's language.
        const QLocale language(ts.language);
        EXPECT_EQ(language.language(), QLocale(tag).language()) << ts.language.toStdString();
        EXPECT_TRUE(!tag.contains(QLatin1Char('_')) || language.territory() == QLocale(tag).territory());
        for (auto it = english.messages.cbegin(); it != english.messages.cend(); ++it) {
            const QByteArray id = it.key().toUtf8();
            SCOPED_TRACE(id.constData());
            ASSERT_TRUE(ts.messages.contains(it.key())) << "missing";
            const Message& message = ts.messages.value(it.key());
            EXPECT_EQ(message.source, it.value().source) << "a different English source";
            EXPECT_FALSE(message.unfinished);
            ASSERT_FALSE(message.forms.isEmpty());
            const QStringList expected = placeholders(it.value().forms.join(QLatin1Char(' ')));
            for (const QString& form : message.forms) {
                EXPECT_FALSE(form.trimmed().isEmpty());
                // A plural form may leave the count out ("one key"), never another value.
                QStringList found = placeholders(form);
                QStringList wanted = expected;
                if (message.forms.size() > 1) {
                    found.removeAll(QStringLiteral("%n"));
                    wanted.removeAll(QStringLiteral("%n"));
                }
                EXPECT_EQ(found, wanted) << form.toStdString();
            }
            // lrelease embedded exactly this text (the first form when it has plurals).
            if (message.forms.size() == 1) {
                EXPECT_EQ(textIn(*locale, id.constData()), message.forms.front());
            }
        }
        for (auto it = ts.messages.cbegin(); it != ts.messages.cend(); ++it) {
            EXPECT_TRUE(english.messages.contains(it.key())) << "unknown id " << it.key().toStdString();
        }
    }
}

// lupdate rebuilds the English file from the //% comments above each id; none may change a text.
// Ids built at run time are not in the sources: lupdate keeps them as they are (marked vanished).
TEST(TranslationFilesTest, RegeneratingFromTheSourcesKeepsEveryEnglishText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("ruzedor_en.ts"));
    ASSERT_TRUE(QFile::copy(sourceDir() + QStringLiteral("/ruzedor_en.ts"), copy));
    QProcess lupdate;
    lupdate.start(QStringLiteral(RUZEDOR_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(RUZEDOR_SOURCE_ROOT), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const TsFile english = readTsFile(sourceDir() + QStringLiteral("/ruzedor_en.ts"));
    const TsFile regenerated = readTsFile(copy);
    EXPECT_EQ(regenerated.messages.size(), english.messages.size()) << "an id without a text in the file";
    for (auto it = english.messages.cbegin(); it != english.messages.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const Message& message = regenerated.messages.value(it.key());
        EXPECT_EQ(message.source, it.value().source);
        EXPECT_EQ(message.forms, it.value().forms);
    }
}

} // namespace
} // namespace ruzedor::i18n
