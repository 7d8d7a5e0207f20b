// ruzedor-cli: reads, writes, backs up and resets a Ruzedor keyboard's configuration.
#include "base/app_locale.h"
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/command_line.h"
#include "cli/stderr_log_sink.h"
#include "config/files/config_file_version.h"

#include <cstdio>
#include <memory>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <unistd.h>

namespace {

// Only export draws, so only export starts Qt Gui; with no platform named it draws offscreen, so it
// works without a display.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, bool draws) {
    if (!draws)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    using namespace ruzedor;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::CliOptions options;
    try {
        options = cli::parseArguments(arguments);
    } catch (const cli::UsageError& error) {
        err << QString::fromStdString(error.what()) << '\n';
        return cli::exitUsage;
    }
    const auto application = makeApplication(argc, argv, options.command && options.command->draws());
    QCoreApplication::setApplicationName(QStringLiteral("ruzedor-cli"));
    QCoreApplication::setApplicationVersion(config::toolVersionText());
    i18n::setCurrentLocale(options.locale.value_or(i18n::localeFromSystem()));
    if (options.verbose)
        logging::addSink(std::make_shared<cli::StderrLogSink>());

    cli::CliApp app(out, err, isatty(fileno(stderr)) == 1);
    return app.run(options);
}
