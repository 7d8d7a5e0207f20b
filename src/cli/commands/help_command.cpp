// help: the text of --help.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"

namespace ruzedor::cli {

namespace {

// Prints the text that helpText() puts together and succeeds, without using the application state
// or a keyboard.
class HelpCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("help"); }
    QString help() const override { return QStringLiteral("  help                   Show this text.\n"); }
    bool talksToOneKeyboard() const override { return false; }
    // Accepts any operands, unlike commands that call expectOperands, so extra words after help do
    // not stop the text from being shown.
    void checkOperands(const QStringList&) const override {}

    int execute(CliApp& cli, const CliOptions&) const override {
        cli.out() << helpText();
        cli.out().flush();
        return exitSuccess;
    }
};

} // namespace

const CliCommand& helpCommand() {
    static const HelpCommand command;
    return command;
}

} // namespace ruzedor::cli
