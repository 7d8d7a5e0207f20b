/*
 * Carries out one command line: run() picks the key names, executes the command and turns its
 * outcome into an exit status. Commands call back into this class for the application state, which
 * app() builds on first use, and for the steps they share, such as loading, writing and reporting.
 * Operations run to their end inside perform() or writeLoaded(), which show progress meanwhile and
 * print a failure before returning false. A caller that gets false therefore only has to pass on
 * the exit status.
 */
#include "cli/cli_app.h"

#include "base/clock.h"
#include "cli/cli_command.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/files/config_file_version.h"
#include "config/operation_wait.h"
#include "config/operations/keyboard_choice.h"
#include "config/operations/loaded_config.h"
#include "model/keys/host_layout_tables.h"
#include "model/records/config_repair_text.h"
#include "preferences/keyboard_preferences.h"
#include "preferences/preference_store.h"
#include "preferences/system_desktop_layout_probe.h"
#include "virtual_keyboard/keyboard_environment.h"

#include <exception>
#include <optional>
#include <QSettings>

namespace ruzedor::cli {

namespace {

// The host keyboard chosen in the desktop application, so that show, diff and export name the keys
// as its pictures do.
preferences::AppKeyboardSettings desktopKeyboardSettings() {
    QSettings store(QLatin1String(preferences::preferenceOrganization),
                    QLatin1String(preferences::desktopApplicationName));
    // A new user's command line names keys as the desktop types them, like the application does.
    const preferences::SystemDesktopLayoutProbe desktop;
    return preferences::KeyboardPreferences(store, &desktop).settings();
}

} // namespace

// legends_ is set from keyboardSettings_, which works because the header declares it after that
// member; initialisation follows the declaration order.
CliApp::CliApp(QTextStream& out, QTextStream& err, bool errIsTerminal)
    : out_(out)
    , err_(err)
    , progress_(err, errIsTerminal)
    , keyboardSettings_(desktopKeyboardSettings())
    , legends_(&model::keyTableFor(keyboardSettings_.hostLayout())) {}

// Defined here, where the types the header only forward-declares are complete, as the unique_ptr
// members need for deletion.
CliApp::~CliApp() = default;

int CliApp::run(const CliOptions& options) {
    // Without a command the version is printed, which counts as success.
    if (!options.command) {
        out_ << "ruzedor-cli " << config::toolVersionText() << '\n';
        out_.flush();
        return exitSuccess;
    }
    // Only the address is kept, and app() reads through it, so run() must come first and the
    // options must outlive the command.
    options_ = &options;
    if (options.layout) {
        // Checked when the command line was read; the platform keeps the application's choice.
        const auto layout = model::hostLayoutFromName(*options.layout, keyboardSettings_.platform);
        legends_ = &model::keyTableFor(layout.value_or(keyboardSettings_.hostLayout()));
    }
    try {
        // A UsageError ends with status 2 and just its message; anything else thrown goes through
        // fail() and ends with status 1.
        return options.command->execute(*this, options);
    } catch (const UsageError& error) {
        err_ << QString::fromStdString(error.what()) << '\n';
        err_.flush();
        return exitUsage;
    } catch (...) {
        return fail(std::current_exception());
    }
}

config::AppState& CliApp::app() {
    if (app_)
        return *app_;
    // Opened before the state that uses its hidApi. The header declares keyboard_ ahead of app_,
    // so it is also destroyed after it.
    keyboard_ =
        std::make_unique<vk::KeyboardEnvironment>(vk::openKeyboardEnvironment(options_->virtualKeyboardFile));
    // Thrown before app_ is set, so a later call would open the environment again rather than
    // return a half-built state.
    if (!keyboard_->error.isEmpty())
        throw model::KeyboardException(model::KeyboardErrorType::fatal, keyboard_->error);
    app_ = std::make_unique<config::AppState>(config::AppStateEnvironment{
        .hidApi = keyboard_->hidApi,
        .fileDialogs = {},
        .clock = steadyClock(),
        .toolVersion = {},
        .hostLayout = [this] { return keyboardSettings_.hostLayout(); },
        .backupFolder = {},
        .hotplug = {},
    });
    app_->loadedConfig().setBackupsEnabled(!options_->noBackup);
    if (options_->device)
        app_->keyboardChoice().choose(options_->device);
    return *app_;
}

bool CliApp::perform(config::AppState& app, const std::function<void(config::AppState&)>& start) {
    config::LoadedConfig& loaded = app.loadedConfig();
    const auto connection =
        QObject::connect(&loaded, &config::LoadedConfig::progress, &app,
                         [this](const link::ProgressReport& report) { progress_.show(report); });
    bool repaired = false;
    const auto repairs = QObject::connect(&loaded, &config::LoadedConfig::repairsChanged, &app,
                                          [&repaired] { repaired = true; });
    const config::OperationState state =
        config::runOperation(app.controller(), [&app, start] { start(app); });
    // The repairs handler writes to the local variable repaired, so it must be disconnected before
    // this function returns.
    QObject::disconnect(connection);
    QObject::disconnect(repairs);
    // Clears the progress line first, so that repair and error lines do not run into it. Repairs
    // are reported even when the operation then counts as failed.
    progress_.clear();
    if (repaired)
        reportRepairs(loaded);
    if (state.isFailed()) {
        fail(state);
        return false;
    }
    return true;
}

void CliApp::reportRepairs(const config::LoadedConfig& loaded) {
    for (const model::ConfigRepair& repair : loaded.repairs())
        err_ << model::repairText(repair, loaded.keymap(), *legends_) << '\n';
    err_.flush();
}

bool CliApp::writeLoaded(config::AppState& app, const model::RuzedorConfig& config) {
    config::LoadedConfig& loaded = app.loadedConfig();
    const auto connection =
        QObject::connect(&loaded, &config::LoadedConfig::progress, &app,
                         [this](const link::ProgressReport& report) { progress_.show(report); });
    // The result is null on success. The lambda holds config by reference, so the caller's object
    // has to live until the wait ends.
    const std::exception_ptr error = config::waitForOperation(
        loaded, [&loaded, &config] { loaded.uploadConfig(config.keymap, config.deviceConfig); });
    QObject::disconnect(connection);
    progress_.clear();
    if (error) {
        fail(error);
        return false;
    }
    return true;
}

int CliApp::uploadFile(config::AppState& app, const QString& file) {
    // The || stops at the first failure: if the file cannot be opened, nothing is uploaded.
    // perform() has already printed the reason.
    if (!perform(app, [&file](config::AppState& state) { state.controller().openConfigFile(file); }) ||
        !perform(app, [](config::AppState& state) { state.controller().uploadAll(); }))
        return exitFailure;
    return succeed();
}

bool CliApp::loadShown(config::AppState& app, const CliOptions& options) {
    if (options.file) {
        if (!perform(app, [&options](config::AppState& state) {
                state.controller().openConfigFile(*options.file);
            }))
            return false;
    } else if (!perform(app, [](config::AppState& state) { state.controller().downloadAll(); })) {
        return false;
    }
    // Can only be checked now, as the layers are known once the keymap is loaded. The exception is
    // meant for run(), which gives exitUsage rather than exitFailure.
    if (options.layer && !app.loadedConfig().keymap().layerMap.contains(*options.layer))
        throw UsageError(QStringLiteral("There is no layer %1.").arg(*options.layer));
    return true;
}

int CliApp::succeed() {
    //% "Success!"
    out_ << qtTrId("shell.infoBar.success") << '\n';
    out_.flush();
    return exitSuccess;
}

// Needs a failed state, since the error is dereferenced without a check. The general message for
// its kind comes first, then the detail when there is one.
int CliApp::fail(const config::OperationState& state) {
    const model::KeyboardException& error = *state.error;
    err_ << model::keyboardErrorMessage(error.kind()) << '\n';
    if (!error.detailText().isEmpty())
        err_ << error.detailText() << '\n';
    err_.flush();
    return exitFailure;
}

int CliApp::fail(const std::exception_ptr& error) {
    // Converting to a failed state first gives exceptions and failed operations the same output
    // and exit status.
    return fail(config::OperationState::failed(error));
}

} // namespace ruzedor::cli
