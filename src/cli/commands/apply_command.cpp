// apply: a keymap text written to the keyboard, after showing what it changes.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "cli/keymap_change.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/files/keymap_text_file.h"
#include "config/operations/loaded_config.h"
#include "model/keymap_text/keymap_document.h"

namespace ruzedor::cli {

namespace {

// Lays a keymap text over the configuration the keyboard holds now, so the download has to come
// first: it supplies both the keyboard model the text is read for and the values that stay where
// the file lists nothing. The merged configuration then goes to writeChangedConfig, which also
// takes the dry-run flag and decides the exit status. Operands are checked without the keyboard,
// so a wrong file extension throws UsageError before any transfer.
class ApplyCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("apply"); }
    QString help() const override {
        return QStringLiteral(
            "  apply [--dry-run] FILE.keymap\n"
            "                         Read a keymap text (see export) and print what it changes on the\n"
            "                         keyboard, as diff prints it; then write it, with the backup first and\n"
            "                         the read-back after. Layers, macros and device settings the file does\n"
            "                         not list stay as they are. A file the keyboard already holds writes\n"
            "                         nothing. A mistake in the file is reported as FILE:LINE:COLUMN with\n"
            "                         exit status 2, and nothing is written. --dry-run only prints.\n");
    }
    CommandOptions takes() const override { return CommandOption::dryRun | CommandOption::noBackup; }
    void checkOperands(const QStringList& operands) const override {
        expectOperands(operands, 1, "apply [--dry-run] FILE.keymap");
        if (!config::isKeymapTextPath(operands.front()))
            throw UsageError(QStringLiteral("apply reads .keymap files, not \"%1\".").arg(operands.front()));
    }

    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        if (!cli.perform(app, [](config::AppState& state) { state.controller().downloadAll(); }))
            return exitFailure;
        // Must follow the download, since the model and configuration used below are those of the
        // keyboard just read.
        const config::LoadedConfig& loaded = app.loadedConfig();
        const auto document = readKeymapText(cli, options.operands.front(), loaded.keyboardModel());
        // A text that could not be read ends with exitUsage, unlike the exitFailure of a failed
        // download, so scripts can tell a mistake in the file from a keyboard problem. Returning
        // here also keeps the write from being reached.
        if (!document)
            return exitUsage;
        return writeChangedConfig(cli, app, model::withKeymapDocument(loaded.config(), *document),
                                  options.dryRun);
    }
};

} // namespace

const CliCommand& applyCommand() {
    static const ApplyCommand command;
    return command;
}

} // namespace ruzedor::cli
