// diff: what differs between two configurations, each a file or the keyboard.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "cli/comparison_text.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/files/config_comparison.h"
#include "config/operations/loaded_config.h"

namespace ruzedor::cli {

namespace {

const QString keyboardSide = QStringLiteral("keyboard");

// One side of a diff, loaded from its file or the keyboard; false after reporting its failure.
bool loadSide(CliApp& cli, config::AppState& app, const QString& side) {
    if (side == keyboardSide)
        return cli.perform(app, [](config::AppState& state) { state.controller().downloadAll(); });
    return cli.perform(app, [&side](config::AppState& state) { state.controller().openConfigFile(side); });
}

class DiffCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("diff"); }
    QString help() const override {
        return QStringLiteral(
            "  diff [--layout LAYOUT] A B\n"
            "                         Print what differs between two configurations, each a configuration\n"
            "                         file or the word keyboard: keys per layer, macro steps and device\n"
            "                         settings. Exit status 0 when equal, 1 when different, 2 on errors.\n");
    }
    CommandOptions takes() const override { return CommandOption::layout; }
    void checkOperands(const QStringList& operands) const override {
        expectOperands(operands, 2, "diff A B  (each a configuration file or the word keyboard)");
    }

    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        // Like diff(1): errors are told apart from "different".
        if (!loadSide(cli, app, options.operands[0]))
            return exitUsage;
        const model::RuzedorConfig before = app.loadedConfig().config();
        if (!loadSide(cli, app, options.operands[1]))
            return exitUsage;
        const config::ConfigComparison comparison =
            config::compareConfigs(before, app.loadedConfig().config());
        for (const QString& line : comparisonLines(comparison, cli.legends()))
            cli.out() << line << '\n';
        cli.out().flush();
        return comparison.isEqual() ? exitSuccess : exitFailure;
    }
};

} // namespace

const CliCommand& diffCommand() {
    static const DiffCommand command;
    return command;
}

} // namespace ruzedor::cli
