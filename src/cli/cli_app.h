#pragma once

#include "cli/cli_options.h"
#include "cli/progress_line.h"
#include "model/keys/hid_key_table.h"
#include "model/records/ruzedor_config.h"
#include "preferences/app_keyboard_settings.h"

#include <exception>
#include <functional>
#include <memory>
#include <QTextStream>

namespace ruzedor::config {
class AppState;
class LoadedConfig;
struct OperationState;
} // namespace ruzedor::config

namespace ruzedor::vk {
struct KeyboardEnvironment;
}

namespace ruzedor::cli {

inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;

// Runs one command line of the command-line tool through the same application state, operations,
// verification and file code as the desktop application, and gives its command what they all
// use. Results go to `out`, errors and the progress line to `err`.
class CliApp {
public:
    CliApp(QTextStream& out, QTextStream& err, bool errIsTerminal);
    ~CliApp();

    // The exit status: exitSuccess, exitFailure (keyboard, file or verification) or exitUsage.
    int run(const CliOptions& options);

    // The application state of this command line, built on first use: the keyboard (or the
    // virtual keyboard) with the command line's --device and --no-backup applied. Throws when the
    // virtual keyboard's state file cannot be used.
    config::AppState& app();

    QTextStream& out() { return out_; }
    QTextStream& err() { return err_; }
    // The key names of show, diff, export and the repair report: the host keyboard chosen in the
    // desktop application, or the one of --layout.
    const model::HidKeyTable& legends() const { return *legends_; }

    // Runs one controller operation with the progress line; false after reporting its failure.
    bool perform(config::AppState& app, const std::function<void(config::AppState&)>& start);
    // The configuration of show and export, from --file or the keyboard; false after reporting
    // its failure. Throws UsageError for a --layer the keymap does not hold.
    bool loadShown(config::AppState& app, const CliOptions& options);
    // Writes the keymap and device settings of `config` to the keyboard whose configuration is
    // loaded, with the backup first and the read-back after; false after reporting its failure.
    bool writeLoaded(config::AppState& app, const model::RuzedorConfig& config);
    // Opens a configuration file and writes it whole to the keyboard (upload and restore).
    int uploadFile(config::AppState& app, const QString& file);
    int fail(const config::OperationState& state);
    int fail(const std::exception_ptr& error);
    // Says "Success!".
    int succeed();

private:
    // One line per value the last read repaired, on standard error.
    void reportRepairs(const config::LoadedConfig& loaded);

    const CliOptions* options_ = nullptr;
    std::unique_ptr<vk::KeyboardEnvironment> keyboard_;
    std::unique_ptr<config::AppState> app_;
    QTextStream& out_;
    QTextStream& err_;
    ProgressLine progress_;
    const preferences::AppKeyboardSettings keyboardSettings_;
    const model::HidKeyTable* legends_;
};

} // namespace ruzedor::cli
