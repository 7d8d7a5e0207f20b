// backups: the backup history, newest first, numbered for restore; with --device, one keyboard's.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "config/app_state.h"
#include "config/files/backup_store.h"
#include "config/operations/loaded_config.h"
#include "keyboard_link/device_discovery.h"
#include "keyboard_link/hid_keyboard_service.h"

#include <exception>

namespace ruzedor::cli {

namespace {

// The serial number that --device names: that of the connected keyboard it names by path or serial
// number, else the value itself (a keyboard that is not connected now).
QString serialNamed(config::AppState& app, const QString& device) {
    try {
        for (const link::HidDevice& connected : app.keyboardService().enumerate()) {
            if (link::namesDevice(device, connected) && !connected.serialNumber.isEmpty())
                return connected.serialNumber;
        }
    } catch (const std::exception&) {
        // Without the device list the value is taken as a serial number.
    }
    return device;
}

class BackupsCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("backups"); }
    QString help() const override {
        return QStringLiteral(
            "  backups                List the backups saved before each upload and reset, newest first,\n"
            "                         numbered for restore, each with the serial number of its keyboard\n"
            "                         (- when not recorded); with --device, only that keyboard's.\n");
    }
    bool talksToOneKeyboard() const override { return false; }
    bool takesDevice() const override { return true; }
    void checkOperands(const QStringList& operands) const override { expectOperands(operands, 0, "backups"); }

    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        const config::BackupStore& store = *app.loadedConfig().backups();
        const std::vector<config::BackupEntry> entries = store.list();
        const std::optional<QString> serial =
            options.device ? std::optional(serialNamed(app, *options.device)) : std::nullopt;
        QTextStream& out = cli.out();
        if (entries.empty())
            out << "No backups in " << store.folder() << '\n';
        // Numbered in the whole history, so that restore takes the number shown for one keyboard.
        int number = 0;
        for (const config::BackupEntry& entry : entries) {
            ++number;
            if (serial && entry.keyboardSerial != *serial)
                continue;
            const QString keyboard =
                entry.keyboardSerial.isEmpty() ? QStringLiteral("-") : entry.keyboardSerial;
            out << QStringLiteral("%1  %2  before %3  %4  %5\n")
                       .arg(number, 2)
                       .arg(entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                            config::backupOperationName(entry.operation), keyboard, entry.path);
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
