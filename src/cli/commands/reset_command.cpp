// reset: the keymap, the device settings or both back to the factory's.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"

namespace ruzedor::cli {

namespace {

using Start = void (*)(config::AppState&);

// The operation a reset target names.
Start resetNamed(const QString& target) {
    if (target == QStringLiteral("keymap"))
        return [](config::AppState& state) { state.controller().resetKeymap(); };
    if (target == QStringLiteral("device"))
        return [](config::AppState& state) { state.controller().resetDeviceConfig(); };
    if (target == QStringLiteral("all"))
        return [](config::AppState& state) { state.controller().resetAll(); };
    throw UsageError(QStringLiteral("reset takes keymap, device or all, not \"%1\".").arg(target));
}

class ResetCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("reset"); }
    QString help() const override {
        return QStringLiteral(
            "  reset keymap|device|all\n"
            "                         Reset the keymap, the device settings or both to factory defaults.\n");
    }
    CommandOptions takes() const override { return CommandOption::noBackup; }
    void checkOperands(const QStringList& operands) const override {
        expectOperands(operands, 1, "reset keymap|device|all");
        resetNamed(operands.front());
    }

    // The reset reads the keyboard's identity itself, so a keyboard whose configuration cannot be
    // read can still be reset.
    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        return cli.perform(app, resetNamed(options.operands.front())) ? cli.succeed() : exitFailure;
    }
};

} // namespace

const CliCommand& resetCommand() {
    static const ResetCommand command;
    return command;
}

} // namespace ruzedor::cli
