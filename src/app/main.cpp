// The desktop application: prepares the process, then hands over to the window.
#include "base/app_locale.h"
#include "config/files/config_file_version.h"
#include "diagnostics/error_hooks.h"
#include "diagnostics/log_file_sink.h"
#include "preferences/preference_store.h"
#include "ui/shell/desktop_application.h"
#include "ui/shell/launch_options.h"
#include "ui/shell/startup_probe.h"

#include <cstdio>
#include <optional>
#include <QApplication>
#include <QElapsedTimer>

#ifndef RUZEDOR_BUILD_NUMBER
#define RUZEDOR_BUILD_NUMBER ""
#endif

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

// Help, version and a bad command line are answered before the application object exists, so
// they work on a machine without a display.
std::optional<int> answerWithoutWindow(const ruzedor::ui::LaunchOptions& options) {
    if (options.helpRequested || !options.error.isEmpty()) {
        const QString text = options.error.isEmpty()
                                 ? ruzedor::ui::launchUsage()
                                 : options.error + QLatin1Char('\n') + ruzedor::ui::launchUsage();
        std::fputs(text.toLocal8Bit().constData(), options.error.isEmpty() ? stdout : stderr);
        return options.error.isEmpty() ? 0 : 2;
    }
    if (options.versionRequested) {
        std::printf("ruzedor-tool %s\n", ruzedor::config::toolVersionText().toUtf8().constData());
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    // The default state file needs the application's name, which is only known later; the answers
    // given here do not depend on it.
    if (const std::optional<int> exitCode =
            answerWithoutWindow(ruzedor::ui::parseLaunchOptions(argumentsOf(argc, argv), QString()))) {
        return *exitCode;
    }
    QApplication application(argc, argv);
    ruzedor::ui::StartupProbe startupProbe(sinceMain);
    QCoreApplication::setOrganizationName(QLatin1String(ruzedor::preferences::preferenceOrganization));
    QCoreApplication::setApplicationName(QLatin1String(ruzedor::preferences::desktopApplicationName));
    QCoreApplication::setApplicationVersion(ruzedor::config::toolVersionText());
    // Lets the desktop match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RUZEDOR_APP_ID));
    ruzedor::logging::installErrorHooks();
    ruzedor::i18n::setCurrentLocale(ruzedor::i18n::localeFromSystem());

    const ruzedor::ui::LaunchOptions options = ruzedor::ui::parseLaunchOptions(
        QCoreApplication::arguments(), ruzedor::ui::DesktopApplication::defaultVirtualKeyboardFile());

    const ruzedor::ui::PackageInfo package{QStringLiteral("Ruzedor Tool"), QStringLiteral("ruzedor-tool"),
                                           ruzedor::config::toolVersionText(),
                                           QStringLiteral(RUZEDOR_BUILD_NUMBER)};
    ruzedor::ui::DesktopApplication desktop(
        options, package, [](const QString& dataFolder) { ruzedor::logging::startAppLogger(dataFolder); });
    QString error;
    if (!desktop.start(&error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    startupProbe.windowShown();
    return QApplication::exec();
}
