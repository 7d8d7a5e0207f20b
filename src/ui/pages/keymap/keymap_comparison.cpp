#include "ui/pages/keymap/keymap_comparison.h"

#include "config/app_state.h"
#include "config/layers_editor.h"
#include "config/loaded_config.h"
#include "config/macros_editor.h"

namespace ruzedor::ui {

KeymapComparison::KeymapComparison(config::AppState& state, QObject* parent)
    : QObject(parent)
    , state_(state) {
    config::LoadedConfig& loaded = state_.loadedConfig();
    connect(&loaded, &config::LoadedConfig::comparisonFileRead, this, &KeymapComparison::start);
    connect(&loaded, &config::LoadedConfig::configChanged, this, &KeymapComparison::dismiss);
    connect(&state_.layersEditor(), &config::LayersEditor::stateChanged, this, &KeymapComparison::refresh);
}

void KeymapComparison::start(const model::RuzedorConfig& file) {
    file_ = file;
    refresh();
}

void KeymapComparison::dismiss() {
    if (!file_)
        return;
    file_.reset();
    comparison_ = {};
    Q_EMIT changed();
}

void KeymapComparison::refresh() {
    if (!file_)
        return;
    const model::RuzedorConfig& loaded = state_.loadedConfig().config();
    const model::RuzedorConfig edited{loaded.firmware, state_.macrosEditor().editedKeymap(),
                                      loaded.deviceConfig};
    comparison_ = config::compareConfigs(edited, *file_);
    Q_EMIT changed();
}

} // namespace ruzedor::ui
