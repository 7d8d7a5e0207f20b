// download: the whole configuration from the keyboard into a configuration file.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"

namespace ruzedor::cli {

namespace {

// Copies the keyboard's configuration to a file in two steps that share the application state:
// downloadAll fills it, and saveConfigFile writes out what it holds. Each step runs through
// cli.perform, whose result decides whether the command goes on. The file name is the single
// operand, and its extension is not checked here.
class DownloadCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("download"); }
    QString help() const override {
        return QStringLiteral(
            "  download FILE          Read the whole configuration from the keyboard and save it as a\n"
            "                         configuration file.\n");
    }
    void checkOperands(const QStringList& operands) const override {
        expectOperands(operands, 1, "download FILE");
    }

    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        const QString& file = options.operands.front();
        // The order matters: || skips the save when the download fails, so a failed read never
        // reaches the file named by the operand. Either failure gives the same exit status.
        if (!cli.perform(app, [](config::AppState& state) { state.controller().downloadAll(); }) ||
            !cli.perform(app, [&file](config::AppState& state) { state.controller().saveConfigFile(file); }))
            return exitFailure;
        return cli.succeed();
    }
};

} // namespace

const CliCommand& downloadCommand() {
    static const DownloadCommand command;
    return command;
}

} // namespace ruzedor::cli
