// diff: what differs between two configurations, each a file or the keyboard.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "cli/comparison_text.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/files/config_comparison.h"
#include "config/operations/loaded_config.h"
#include "keyboard_link/keyboard_config_io.h"
#include "virtual_keyboard/factory_keymap.h"

#include <optional>

namespace ruzedor::cli {

namespace {

const QString keyboardSide = QStringLiteral("keyboard");
const QString factorySide = QStringLiteral("factory");

// What a factory reset leaves on the keyboard. The firmware is left out of every comparison.
model::RuzedorConfig factoryConfig() {
    return {.firmware = {}, .keymap = vk::factoryKeymap(), .deviceConfig = link::factoryDeviceConfig};
}

// One side of a diff: the configuration and what reading it repaired.
struct Side {
    model::RuzedorConfig config;
    model::ConfigRepairs repairs;
};

// One side of a diff, from the factory values, its file or the keyboard; none after reporting
// why it could not be loaded.
std::optional<Side> loadSide(CliApp& cli, config::AppState& app, const QString& side) {
    if (side == factorySide)
        return Side{factoryConfig(), {}};
    const bool loaded =
        side == keyboardSide
            ? cli.perform(app, [](config::AppState& state) { state.controller().downloadAll(); })
            : cli.perform(app, [&side](config::AppState& state) { state.controller().openConfigFile(side); });
    if (!loaded)
        return std::nullopt;
    return Side{app.loadedConfig().config(), app.loadedConfig().repairs()};
}

class DiffCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("diff"); }
    QString help() const override {
        return QStringLiteral(
            "  diff [--layout LAYOUT] A B\n"
            "                         Print what differs between two configurations, each a configuration\n"
            "                         file, the word keyboard or the word factory (the keymap and device\n"
            "                         settings a factory reset gives): keys per layer, macro steps and\n"
            "                         device settings. Exit status 0 when equal, 1 when different, 2 on\n"
            "                         errors.\n");
    }
    CommandOptions takes() const override { return CommandOption::layout; }
    void checkOperands(const QStringList& operands) const override {
        expectOperands(operands, 2, "diff A B  (each a configuration file, keyboard or factory)");
    }

    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        // Like diff(1): errors are told apart from "different".
        const std::optional<Side> before = loadSide(cli, app, options.operands[0]);
        if (!before)
            return exitUsage;
        const std::optional<Side> after = loadSide(cli, app, options.operands[1]);
        if (!after)
            return exitUsage;
        const config::ConfigComparison comparison = config::compareConfigs(before->config, after->config);
        for (const QString& line :
             comparisonLines(comparison, cli.legends(), before->repairs, after->repairs))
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
