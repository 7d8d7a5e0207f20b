// restore: a backup of the history (or a backup file) uploaded to the keyboard.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "config/app_state.h"
#include "config/files/backup_store.h"
#include "config/operations/loaded_config.h"

namespace ruzedor::cli {

namespace {

// Both kinds of operand end in the same uploadFile call; a backup number is only a way to find the
// path.
class RestoreCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("restore"); }
    QString help() const override {
        return QStringLiteral("  restore N|FILE         Upload backup number N of the list (or a backup "
                              "file) to the keyboard.\n");
    }
    CommandOptions takes() const override { return CommandOption::noBackup; }
    void checkOperands(const QStringList& operands) const override {
        expectOperands(operands, 1, "restore N|FILE");
    }

    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        const QString& backup = options.operands.front();
        bool isNumber = false;
        const int number = backup.toInt(&isNumber);
        // toInt fails unless the whole text is an int, so "3" picks the third backup while
        // "3.json" goes on as a path. A file named just "3" has to be given as "./3".
        if (!isNumber)
            return cli.uploadFile(app, backup);
        const std::vector<config::BackupEntry> entries = app.loadedConfig().backups()->list();
        // The test for less than 1 comes first so that the cast never turns a negative number into
        // a huge size. With four entries, 1 to 4 pass and read indices 0 to 3.
        if (number < 1 || static_cast<std::size_t>(number) > entries.size())
            throw UsageError(
                QStringLiteral("There is no backup %1; ruzedor-cli backups lists them.").arg(number));
        // The list is read before the upload adds a backup of its own.
        return cli.uploadFile(app, entries[static_cast<std::size_t>(number - 1)].path);
    }
};

} // namespace

const CliCommand& restoreCommand() {
    static const RestoreCommand command;
    return command;
}

} // namespace ruzedor::cli
