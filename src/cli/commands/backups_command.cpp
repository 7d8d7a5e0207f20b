// backups: the backup history, newest first, numbered for restore.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "config/app_state.h"
#include "config/files/backup_store.h"
#include "config/operations/loaded_config.h"

namespace ruzedor::cli {

namespace {

class BackupsCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("backups"); }
    QString help() const override {
        return QStringLiteral(
            "  backups                List the backups saved before each upload and reset, newest first,\n"
            "                         numbered for restore.\n");
    }
    bool talksToOneKeyboard() const override { return false; }
    void checkOperands(const QStringList& operands) const override { expectOperands(operands, 0, "backups"); }

    int execute(CliApp& cli, const CliOptions&) const override {
        config::AppState& app = cli.app();
        const config::BackupStore& store = *app.loadedConfig().backups();
        const std::vector<config::BackupEntry> entries = store.list();
        QTextStream& out = cli.out();
        if (entries.empty())
            out << "No backups in " << store.folder() << '\n';
        int number = 1;
        for (const config::BackupEntry& entry : entries) {
            out << QStringLiteral("%1  %2  before %3  %4\n")
                       .arg(number++, 2)
                       .arg(entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                            config::backupOperationName(entry.operation), entry.path);
        }
        out.flush();
        return exitSuccess;
    }
};

} // namespace

const CliCommand& backupsCommand() {
    static const BackupsCommand command;
    return command;
}

} // namespace ruzedor::cli
