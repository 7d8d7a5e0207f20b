// upload: a configuration file written whole to the keyboard, then read back.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"

namespace ruzedor::cli {

namespace {

// The command adds no steps of its own: the operand goes unchanged to uploadFile, the same call
// restore ends in, so a change there affects both commands.
class UploadCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("upload"); }
    QString help() const override {
        return QStringLiteral(
            "  upload FILE            Open a configuration file (repaired as the application opens files)\n"
            "                         and write it whole to the keyboard, which stores it; the keyboard is\n"
            "                         then read back and must hold what was written.\n");
    }
    CommandOptions takes() const override { return CommandOption::noBackup; }
    // Exactly one operand must be ensured here, since execute takes the front of the list without
    // testing whether it is empty.
    void checkOperands(const QStringList& operands) const override {
        expectOperands(operands, 1, "upload FILE");
    }

    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        return cli.uploadFile(app, options.operands.front());
    }
};

} // namespace

// The one instance is built on the first call and lives until the program exits, so the reference
// stays valid for callers that keep it.
const CliCommand& uploadCommand() {
    static const UploadCommand command;
    return command;
}

} // namespace ruzedor::cli
