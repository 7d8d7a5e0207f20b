// ruzedor-cli: reads, writes, backs up and resets a Ruzedor keyboard's configuration.
#include "base/app_locale.h"
#include "cli/cli_app.h"
#include "cli/cli_options.h"
#include "cli/stderr_log_sink.h"
#include "config/config_file_version.h"

#include <cstdio>
#include <memory>
#include <QCoreApplication>
#include <QTextStream>
#include <unistd.h>

int main(int argc, char** argv) {
    using namespace ruzedor;
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ruzedor-cli"));
    QCoreApplication::setApplicationVersion(config::toolVersionText());

    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::CliOptions options;
    try {
        options = cli::parseArguments(QCoreApplication::arguments().mid(1));
    } catch (const cli::UsageError& error) {
        err << QString::fromStdString(error.what()) << '\n';
        return cli::exitUsage;
    }
    i18n::setCurrentLocale(options.locale.value_or(i18n::localeFromSystem()));
    if (options.verbose)
        logging::addSink(std::make_shared<cli::StderrLogSink>());

    cli::CliApp app(out, err, isatty(fileno(stderr)) == 1);
    return app.run(options);
}
