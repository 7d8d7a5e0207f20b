// The cheat sheet: the layers drawn as the application draws them, written to PDF, SVG or PNG.
#include "cli/cli_app.h"
#include "config/app_state.h"
#include "config/loaded_config.h"
#include "model/hid_key_table.h"
#include "picture/bundled_fonts.h"
#include "picture/cheat_sheet_export.h"
#include "preferences/keyboard_preferences.h"

#include <QSettings>

namespace ruzedor::cli {

namespace {

// The host keyboard the desktop application's settings name, so the legends match its pictures.
const model::HidKeyTable& desktopLegends() {
    QSettings store(QStringLiteral("Ruzedor"), QStringLiteral("ruzedor-tool"));
    const preferences::KeyboardPreferences keyboard(store);
    const preferences::AppKeyboardSettings& settings = keyboard.settings();
    return model::keyTableFor(settings.language, settings.platform);
}

} // namespace

int CliApp::exportLayers(config::AppState& app, const CliOptions& options) {
    if (!loadShown(app, options))
        return exitFailure;
    const config::LoadedConfig& loaded = app.loadedConfig();
    picture::CheatSheet sheet{.layoutConfig = loaded.keyboardModel().layoutConfig,
                              .keymap = loaded.keymap(),
                              .legends = &desktopLegends(),
                              .layers = {},
                              .palette = {}};
    for (const auto& [layer, bindings] : sheet.keymap.layerMap) {
        if (!options.layer || layer == *options.layer)
            sheet.layers.push_back(layer);
    }
    picture::loadBundledFonts();
    const QString error = picture::writeCheatSheet(sheet, options.operands.front());
    if (!error.isEmpty()) {
        err_ << error << '\n';
        err_.flush();
        return exitFailure;
    }
    return succeed();
}

} // namespace ruzedor::cli
