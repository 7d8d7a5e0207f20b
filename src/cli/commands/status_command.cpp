// status: whether the keyboard answers, its firmware versions and battery levels.
#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "cli/json_report.h"
#include "cli/status_report.h"
#include "config/app_state.h"
#include "config/files/config_file_version.h"
#include "config/operations/operation_state.h"
#include "keyboard_link/online_status.h"

#include <exception>
#include <optional>

namespace ruzedor::cli {

namespace {

// The poll has three outcomes: no status at all, a status that is offline and carries its error,
// or an online one. Only the last writes a report; the other two go through fail, which supplies
// the exit status.
class StatusCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("status"); }
    QString help() const override {
        return QStringLiteral(
            "  status [--json]        Show whether the keyboard answers, the firmware version and battery\n"
            "                         level of both units, and warnings about the right unit.\n");
    }
    CommandOptions takes() const override { return CommandOption::json; }
    void checkOperands(const QStringList& operands) const override { expectOperands(operands, 0, "status"); }

    int execute(CliApp& cli, const CliOptions& options) const override {
        config::AppState& app = cli.app();
        // Stays empty when the poll throws, which the check after the try block turns into a
        // failure.
        std::optional<link::OnlineStatus> latest;
        try {
            latest = link::pollOnlineStatus(app.keyboardService());
        } catch (const std::exception&) {
            // Something other than a keyboard error: no status, as when the app's polling fails.
        }
        if (!latest)
            return cli.fail(config::OperationState::failed(
                model::KeyboardException(model::KeyboardErrorType::fatal, QStringLiteral("no status"))));
        // Comes after the check for an empty status because it reads through the optional. The
        // error is dereferenced without a test, so an offline status has to carry one.
        if (!latest->isOnline)
            return cli.fail(config::OperationState::failed(*latest->error));
        // Only the JSON form is given the tool's version; the text report is built from the status
        // alone.
        if (options.json) {
            cli.out() << QString::fromStdString(statusJson(*latest, config::toolVersionText()).dump(2))
                      << '\n';
        } else {
            for (const QString& line : statusReport(*latest))
                cli.out() << line << '\n';
        }
        // Both forms share this flush, so the report is out before the exit status is returned.
        cli.out().flush();
        return exitSuccess;
    }
};

} // namespace

const CliCommand& statusCommand() {
    static const StatusCommand command;
    return command;
}

} // namespace ruzedor::cli
