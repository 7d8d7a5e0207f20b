// The commands over the backup history: list, restore, and the comparison of two configurations.
#include "cli/cli_app.h"
#include "cli/comparison_text.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/backup_store.h"
#include "config/config_comparison.h"
#include "config/loaded_config.h"

namespace ruzedor::cli {

namespace {

// The operand that means the connected keyboard in diff. A file with exactly this name has to be
// given with a path, such as ./keyboard.
const QString keyboardSide = QStringLiteral("keyboard");

} // namespace

int CliApp::listBackups(config::AppState& app) {
    const config::BackupStore& store = *app.loadedConfig().backups();
    const std::vector<config::BackupEntry> entries = store.list();
    if (entries.empty())
        out_ << "No backups in " << store.folder() << '\n';
    // Numbers start at 1 and follow the order of list(); restore() subtracts 1 to index the same
    // list.
    int number = 1;
    for (const config::BackupEntry& entry : entries) {
        // The number is filled in first, padded to two columns. The other three go in together, so
        // a percent sign in a path is not taken for a placeholder.
        out_ << QStringLiteral("%1  %2  before %3  %4\n")
                    .arg(number++, 2)
                    .arg(entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                         config::backupOperationName(entry.operation), entry.path);
    }
    out_.flush();
    return exitSuccess;
}

// Text that parses as an integer is a list number, so a backup file named 3 has to be given as
// ./3.
int CliApp::restore(config::AppState& app, const QString& backup) {
    bool isNumber = false;
    const int number = backup.toInt(&isNumber);
    if (!isNumber)
        return upload(app, backup);
    const std::vector<config::BackupEntry> entries = app.loadedConfig().backups()->list();
    // Testing for less than 1 first keeps a negative number from becoming a huge unsigned one.
    // With three entries, 3 reads index 2 and 4 is refused; an empty list refuses every number.
    if (number < 1 || static_cast<std::size_t>(number) > entries.size())
        throw UsageError(
            QStringLiteral("There is no backup %1; ruzedor-cli backups lists them.").arg(number));
    // The list is read before the upload adds a backup of its own.
    return upload(app, entries[static_cast<std::size_t>(number - 1)].path);
}

bool CliApp::loadSide(config::AppState& app, const QString& side) {
    if (side == keyboardSide)
        return perform(app, [](config::AppState& state) { state.controller().downloadAll(); });
    return perform(app, [&side](config::AppState& state) { state.controller().openConfigFile(side); });
}

int CliApp::diff(config::AppState& app, const QStringList& sides) {
    // Like diff(1): errors are told apart from "different".
    if (!loadSide(app, sides[0]))
        return exitUsage;
    // Kept in a variable of its own because loading the second side goes through the same
    // application state.
    const model::RuzedorConfig before = app.loadedConfig().config();
    if (!loadSide(app, sides[1]))
        return exitUsage;
    const config::ConfigComparison comparison = config::compareConfigs(before, app.loadedConfig().config());
    for (const QString& line : comparisonLines(comparison, model::baseKeyTable()))
        out_ << line << '\n';
    out_.flush();
    return comparison.isEqual() ? exitSuccess : exitFailure;
}

} // namespace ruzedor::cli
