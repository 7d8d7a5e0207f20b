// diff: what differs between two configurations, each a file or the keyboard.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "cli/comparison_text.h"
#include "cli/keymap_change.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/files/config_comparison.h"
#include "config/files/keymap_text_file.h"
#include "config/operations/loaded_config.h"
#include "keyboard_link/keyboard_config_io.h"
#include "model/keyboard/keyboard_model_registry.h"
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

// A keymap text side: what it lists over the default device settings, for the model of what was
// loaded before (the tool's one model when nothing was).
std::optional<Side> keymapTextSide(CliApp& cli, config::AppState& app, const QString& side) {
    const int productCode = app.loadedConfig().config().firmware.productCode;
    const model::KeyboardModel& keyboard = productCode == model::FirmwareInfo::noProductCode
                                               ? model::keyboardModels().front()
                                               : model::modelByProductCode(productCode);
    const auto document = readKeymapText(cli, side, keyboard);
    if (!document)
        return std::nullopt;
    return Side{model::withKeymapDocument(model::RuzedorConfig{}, *document), {}};
}

// One side of a diff, from the factory values, its file or the keyboard; none after reporting
// why it could not be loaded.
std::optional<Side> loadSide(CliApp& cli, config::AppState& app, const QString& side) {
    if (side == factorySide)
        return Side{factoryConfig(), {}};
    if (config::isKeymapTextPath(side))
        return keymapTextSide(cli, app, side);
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
            "                         file, a keymap text (.keymap), the word keyboard or the word factory\n"
            "                         (the keymap and device settings a factory reset gives): keys per\n"
            "                         layer, macro steps and device settings. A keymap text stands for what\n"
            "                         it lists. Exit status 0 when equal, 1 when different, 2 on errors.\n");
    }
    CommandOptions takes() const override { return CommandOption::layout; }
    void checkOperands(const QStringList& operands) const override {
        expectOperands(operands, 2,
                       "diff A B  (each a configuration file, keymap text, keyboard or factory)");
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
