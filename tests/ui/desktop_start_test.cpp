// The desktop application's start sequence with the real preferences store and log file, kept
// in a temporary home.
#include "base/app_locale.h"
#include "diagnostics/log_file_sink.h"
#include "preferences/keyboard_preferences.h"
#include "preferences/theme_preferences.h"
#include "ui/shell/desktop_application.h"
#include "ui/shell/main_window.h"
#include "ui/shell/startup_gate.h"

#include <memory>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;

class DesktopStartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // Read by the preferences store and the data folder on their first use.
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("Ruzedor"));
        QCoreApplication::setApplicationName(QStringLiteral("ruzedor-tool"));
        i18n::setCurrentLocale(i18n::AppLocale::en);
    }

    // A damaged preference once aborted every start before the log existed.
    void damagedPreferencesStartWithTheDefaultsAndAWarningInTheLog() {
        {
            QSettings store;
            store.setValue(QStringLiteral("appKeyboard"), QStringLiteral(R"({"language":1e400})"));
            store.setValue(QStringLiteral("appTheme"),
                           QString(20000, QLatin1Char('[')) + QString(20000, QLatin1Char(']')));
        }
        const QString stateFile = home_.filePath(QStringLiteral("keyboard.json"));
        const std::unique_ptr<DesktopApplication> desktop = desktopOn(stateFile);

        QString error;
        QVERIFY2(desktop->start(&error), qPrintable(error));
        // A new virtual keyboard's state file exists from its first start on.
        QVERIFY(QFile::exists(stateFile));

        QVERIFY(desktop->keyboardSettings().settings() == preferences::AppKeyboardSettings{});
        QVERIFY(desktop->themeSettings().settings() == preferences::AppThemeSettings{});
        const QString log = logText();
        for (const char* line : {"The stored keyboard settings cannot be read, using the defaults.",
                                 "[json.exception.out_of_range.406]",
                                 "The stored theme settings cannot be read, using the defaults.",
                                 "appTheme nests arrays and objects deeper than 32 levels"}) {
            QVERIFY2(log.contains(QLatin1String(line)), line);
        }
    }

    // The splash draws without the bundled fonts and the window icon; they still come before the
    // pages that use them.
    void fontsAndWindowIconArriveWithTheApplication() {
        const std::unique_ptr<DesktopApplication> desktop =
            desktopOn(home_.filePath(QStringLiteral("second-keyboard.json")));

        QString error;
        QVERIFY2(desktop->start(&error), qPrintable(error));
        QTRY_VERIFY(desktop->window()->gate()->stage() == StartupGate::Stage::done);
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Barlow")));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

private:
    // The application against a virtual keyboard kept in `stateFile`, its log in the data folder.
    static std::unique_ptr<DesktopApplication> desktopOn(const QString& stateFile) {
        LaunchOptions options;
        options.virtualKeyboardStateFile = stateFile;
        return std::make_unique<DesktopApplication>(
            options,
            PackageInfo{QStringLiteral("Ruzedor Tool"), QStringLiteral("ruzedor-tool"),
                        QStringLiteral("1.0.0"), QString()},
            [](const QString& dataFolder) { logging::startAppLogger(dataFolder); });
    }

    // The one log file of the run.
    QString logText() const {
        const QDir logs(DesktopApplication::dataFolder() + QStringLiteral("/logs"));
        const QStringList files = logs.entryList(QDir::Files);
        if (files.size() != 1) {
            return {};
        }
        QFile file(logs.filePath(files.front()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir home_;
};

QTEST_MAIN(DesktopStartTest)
#include "desktop_start_test.moc"
