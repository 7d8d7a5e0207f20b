// Renders the Home, Device, Settings and Keymap pages and the History dialog of the desktop application,
// running against a virtual keyboard, into PNG files: one run per language and colour mode, each page at the
// start size and at the minimum size.
#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/files/backup_store.h"
#include "history_shots.h"
#include "keymap_shots.h"
#include "named_part.h"
#include "preferences/theme_preferences.h"
#include "ui/pages/home/home_page.h"
#include "ui/shell/desktop_application.h"
#include "ui/shell/info_bar_presenter.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_host.h"
#include "ui/shell/root_navigation_page.h"
#include "ui/shell/router.h"
#include "ui/shell/startup_gate.h"

#include <cstdio>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ruzedor;

namespace {

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}

bool grab(ui::MainWindow& window, const QString& file) {
    QTest::qWait(300);
    const bool saved = window.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ruzedor"));
    QCoreApplication::setApplicationName(QStringLiteral("ruzedor-tool-screenshots"));
    // Keeps the user's own preferences and data out of it.
    QStandardPaths::setTestModeEnabled(true);
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("out"), QStringLiteral("Folder of the images."), QStringLiteral("folder")});
    parser.addOption({QStringLiteral("locale"), QStringLiteral("en or ja."), QStringLiteral("locale")});
    parser.addOption({QStringLiteral("theme"), QStringLiteral("light or dark."), QStringLiteral("theme")});
    parser.process(application);
    const QString out = parser.value(QStringLiteral("out"));
    const QString locale = parser.value(QStringLiteral("locale"));
    const QString theme = parser.value(QStringLiteral("theme"));
    QDir().mkpath(out);
    QSettings().clear();
    // The application applies the stored interface language at start; store the one asked for.
    QSettings().setValue(QStringLiteral("interfaceLanguage"), locale);
    // The test-mode history folder, so the History shot shows this run's backups only.
    QDir(config::defaultBackupFolder()).removeRecursively();
    i18n::setCurrentLocale(i18n::localeFromTag(locale));

    QTemporaryDir keyboardFolder;
    ui::LaunchOptions options;
    options.virtualKeyboardStateFile = keyboardFolder.filePath(QStringLiteral("keyboard.json"));
    ui::DesktopApplication desktop(options,
                                   ui::PackageInfo{QStringLiteral("Ruzedor Tool"),
                                                   QStringLiteral("ruzedor-tool"), QStringLiteral("1.0.0"),
                                                   QString()},
                                   [](const QString&) {}); // the pictures need no log file
    QString error;
    if (!desktop.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    desktop.themeSettings().setThemeMode(theme == QStringLiteral("dark") ? preferences::ThemeMode::dark
                                                                         : preferences::ThemeMode::light);
    ui::MainWindow& window = *desktop.window();
    // Pictures of the product as it is with a real keyboard: the virtual keyboard's temporary state
    // file would otherwise name itself in the title bar.
    window.setWindowTitle(QStringLiteral("Ruzedor Tool"));
    if (!waitFor([&] { return window.gate()->stage() == ui::StartupGate::Stage::done; }, 10000)) {
        std::fprintf(stderr, "start-up did not finish: %s\n", qPrintable(window.gate()->errorText()));
        return 1;
    }
    ui::RootNavigationPage& shell = *window.gate()->shell();
    config::AppPageController& controller = window.gate()->state()->controller();
    controller.downloadAll();
    if (!waitFor([&] { return !controller.isRunning(); }, 30000)) {
        std::fprintf(stderr, "loading from the virtual keyboard did not finish\n");
        return 1;
    }
    shell.infoBars()->dismiss();

    const QString suffix = QLatin1Char('-') + theme + QLatin1Char('-') + locale;
    const std::pair<QString, QString> pages[] = {{QStringLiteral("home"), ui::routes::home},
                                                 {QStringLiteral("device"), ui::routes::deviceConfig},
                                                 {QStringLiteral("settings"), ui::routes::settings}};
    bool ok = true;
    for (const auto& [name, route] : pages) {
        window.resize(ui::MainWindow::startSize);
        shell.router().go(route);
        if (route == ui::routes::home) {
            waitFor(
                [&] {
                    auto* home =
                        qobject_cast<ui::HomePage*>(namedPart<ui::PageHost>(&shell, "pageHost")->page());
                    return home != nullptr && namedPart<QWidget>(home, "keyboardStatusCard") != nullptr;
                },
                15000);
        }
        ok = grab(window, out + QLatin1Char('/') + name + suffix + QStringLiteral(".png")) && ok;
        window.resize(ui::MainWindow::minimumWindowSize);
        ok = grab(window, out + QLatin1Char('/') + name + suffix + QStringLiteral("-min.png")) && ok;
    }
    ok = shootKeymapEditor(window, desktop.keyboardSettings(), locale == QStringLiteral("ja"), out, suffix) &&
         ok;
    ok = shootHistory(window, out, suffix) && ok;
    return ok ? 0 : 1;
}
