#include "cli/cli_app.h"

#include "base/clock.h"
#include "cli/json_report.h"
#include "cli/layer_grid.h"
#include "cli/status_report.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/config_file_version.h"
#include "config/keyboard_choice.h"
#include "config/loaded_config.h"
#include "config/operation_wait.h"
#include "keyboard_link/online_status.h"
#include "model/config_repair_text.h"
#include "model/keyboard_model.h"
#include "virtual_keyboard/keyboard_environment.h"

#include <exception>
#include <optional>

namespace ruzedor::cli {

CliApp::CliApp(QTextStream& out, QTextStream& err, bool errIsTerminal)
    : out_(out)
    , err_(err)
    , progress_(err, errIsTerminal) {}

CliApp::~CliApp() = default;

int CliApp::run(const CliOptions& options) {
    if (options.command == CliCommand::help) {
        out_ << helpText();
        out_.flush();
        return exitSuccess;
    }
    if (options.command == CliCommand::version) {
        out_ << "ruzedor-cli " << config::toolVersionText() << '\n';
        out_.flush();
        return exitSuccess;
    }
    try {
        const vk::KeyboardEnvironment keyboard = vk::openKeyboardEnvironment(options.virtualKeyboardFile);
        if (!keyboard.error.isEmpty())
            return fail(config::OperationState::failed(
                model::KeyboardException(model::KeyboardErrorType::fatal, keyboard.error)));
        config::AppState app(config::AppStateEnvironment{
            .hidApi = keyboard.hidApi,
            .fileDialogs = {},
            .clock = steadyClock(),
            .toolVersion = {},
            .keyboardLanguage = [] { return model::AppKeyboardLanguage::us; },
            .backupFolder = {},
            .hotplug = {},
        });
        return runCommand(options, app);
    } catch (const UsageError& error) {
        err_ << QString::fromStdString(error.what()) << '\n';
        err_.flush();
        return exitUsage;
    } catch (...) {
        return fail(std::current_exception());
    }
}

int CliApp::runCommand(const CliOptions& options, config::AppState& app) {
    app.loadedConfig().setBackupsEnabled(!options.noBackup);
    if (options.device)
        app.keyboardChoice().choose(options.device);
    switch (options.command) {
    case CliCommand::status:
        return status(app, options.json);
    case CliCommand::download:
        return download(app, *options.file);
    case CliCommand::upload:
        return upload(app, *options.file);
    case CliCommand::reset:
        return reset(app, options.resetTarget);
    case CliCommand::show:
        return show(app, options);
    case CliCommand::backups:
        return listBackups(app);
    case CliCommand::restore:
        return restore(app, options.operands.front());
    case CliCommand::diff:
        return diff(app, options.operands);
    case CliCommand::exportLayers:
        return exportLayers(app, options);
    case CliCommand::list:
        return listKeyboards(app);
    case CliCommand::help:
    case CliCommand::version:
        break;
    }
    return exitSuccess;
}

int CliApp::status(config::AppState& app, bool json) {
    std::optional<link::OnlineStatus> latest;
    try {
        latest = link::pollOnlineStatus(app.keyboardService());
    } catch (const std::exception&) {
        // Something other than a keyboard error: no status, as when the app's polling fails.
    }
    if (!latest)
        return fail(config::OperationState::failed(
            model::KeyboardException(model::KeyboardErrorType::fatal, QStringLiteral("no status"))));
    if (!latest->isOnline)
        return fail(config::OperationState::failed(*latest->error));
    if (json) {
        out_ << QString::fromStdString(statusJson(*latest, config::toolVersionText()).dump(2)) << '\n';
    } else {
        for (const QString& line : statusReport(*latest))
            out_ << line << '\n';
    }
    out_.flush();
    return exitSuccess;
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
    QObject::disconnect(connection);
    QObject::disconnect(repairs);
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
        err_ << model::repairText(repair, loaded.keymap(), model::baseKeyTable()) << '\n';
    err_.flush();
}

int CliApp::download(config::AppState& app, const QString& file) {
    if (!perform(app, [](config::AppState& state) { state.controller().downloadAll(); }) ||
        !perform(app, [&file](config::AppState& state) { state.controller().saveConfigFile(file); }))
        return exitFailure;
    return succeed();
}

int CliApp::upload(config::AppState& app, const QString& file) {
    if (!perform(app, [&file](config::AppState& state) { state.controller().openConfigFile(file); }) ||
        !perform(app, [](config::AppState& state) { state.controller().uploadAll(); }))
        return exitFailure;
    return succeed();
}

int CliApp::reset(config::AppState& app, ResetTarget target) {
    // The reset reads the keyboard's identity itself, so a keyboard whose configuration cannot be
    // read can still be reset.
    void (*start)(config::AppState&) = nullptr;
    switch (target) {
    case ResetTarget::keymap:
        start = [](config::AppState& state) { state.controller().resetKeymap(); };
        break;
    case ResetTarget::device:
        start = [](config::AppState& state) { state.controller().resetDeviceConfig(); };
        break;
    case ResetTarget::all:
        start = [](config::AppState& state) { state.controller().resetAll(); };
        break;
    }
    return perform(app, start) ? succeed() : exitFailure;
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
    if (options.layer && !app.loadedConfig().keymap().layerMap.contains(*options.layer))
        throw UsageError(QStringLiteral("There is no layer %1.").arg(*options.layer));
    return true;
}

int CliApp::show(config::AppState& app, const CliOptions& options) {
    if (!loadShown(app, options))
        return exitFailure;
    const config::LoadedConfig& loaded = app.loadedConfig();
    const auto& layers = loaded.keymap().layerMap;
    const model::KeyboardLayout& layout = loaded.keyboardModel().layoutConfig.layout;
    const model::HidKeyTable& legends = model::baseKeyTable();
    if (options.json) {
        out_ << QString::fromStdString(layersJson(layers, options.layer, legends).dump(2)) << '\n';
        out_.flush();
        return exitSuccess;
    }
    bool first = true;
    for (const auto& [layer, bindings] : layers) {
        if (options.layer && layer != *options.layer)
            continue;
        out_ << (first ? "" : "\n") << "Layer " << layer << '\n';
        for (const QString& line : layerGrid(layout, bindings, legends))
            out_ << line << '\n';
        first = false;
    }
    out_.flush();
    return exitSuccess;
}

int CliApp::succeed() {
    //% "Success!"
    out_ << qtTrId("shell.infoBar.success") << '\n';
    out_.flush();
    return exitSuccess;
}

int CliApp::fail(const config::OperationState& state) {
    const model::KeyboardException& error = *state.error;
    err_ << model::keyboardErrorMessage(error.kind()) << '\n';
    if (!error.detailText().isEmpty())
        err_ << error.detailText() << '\n';
    err_.flush();
    return exitFailure;
}

int CliApp::fail(const std::exception_ptr& error) {
    return fail(config::OperationState::failed(error));
}

} // namespace ruzedor::cli
