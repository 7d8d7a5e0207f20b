#pragma once

#include "cli/cli_options.h"
#include "cli/progress_line.h"

#include <exception>
#include <functional>
#include <QTextStream>

namespace ruzedor::config {
class AppState;
class LoadedConfig;
struct OperationState;
} // namespace ruzedor::config

namespace ruzedor::cli {

inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;

// Runs one command of the command-line tool through the same application state, operations,
// verification and file code as the desktop application. Results go to `out`, errors and the
// progress line to `err`.
class CliApp {
public:
    CliApp(QTextStream& out, QTextStream& err, bool errIsTerminal);
    ~CliApp();

    // The exit status: exitSuccess, exitFailure (keyboard, file or verification) or exitUsage.
    int run(const CliOptions& options);

private:
    int runCommand(const CliOptions& options, config::AppState& app);
    int status(config::AppState& app, bool json);
    int download(config::AppState& app, const QString& file);
    int upload(config::AppState& app, const QString& file);
    int reset(config::AppState& app, ResetTarget target);
    int show(config::AppState& app, const CliOptions& options);
    // The configuration of show and export, from --file or the keyboard; false after reporting
    // its failure. Throws UsageError for a --layer the keymap does not hold.
    bool loadShown(config::AppState& app, const CliOptions& options);
    // The cheat sheet (cli_export_command.cpp).
    int exportLayers(config::AppState& app, const CliOptions& options);
    // The backup history commands (cli_history_commands.cpp).
    int listBackups(config::AppState& app);
    int restore(config::AppState& app, const QString& backup);
    int diff(config::AppState& app, const QStringList& sides);
    // The connected keyboards, one a line (cli_list_command.cpp).
    int listKeyboards(config::AppState& app);
    // One side of a diff, loaded from its file or the keyboard; false after reporting its failure.
    bool loadSide(config::AppState& app, const QString& side);

    // Runs one controller operation with the progress line; false after reporting its failure.
    bool perform(config::AppState& app, const std::function<void(config::AppState&)>& start);
    // One line per value the last read repaired, on standard error.
    void reportRepairs(const config::LoadedConfig& loaded);
    int fail(const config::OperationState& state);
    int fail(const std::exception_ptr& error);
    int succeed();

    QTextStream& out_;
    QTextStream& err_;
    ProgressLine progress_;
};

} // namespace ruzedor::cli
