/*
 * Compares the keymap as edited with a copy of the picked file, and emits `changed` after each new
 * result and when a comparison ends. The file itself is the active state: without one, refresh,
 * dismiss and followPublish do nothing. refresh also remembers the two keymaps it used, and
 * followPublish judges a newly published keymap by them.
 */
#include "ui/pages/keymap/keymap_comparison.h"

#include "config/app_state.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"
#include "config/edits/pending_changes.h"
#include "config/operations/loaded_config.h"

namespace ruzedor::ui {

KeymapComparison::KeymapComparison(config::AppState& state, QObject* parent)
    : QObject(parent)
    , state_(state) {
    config::LoadedConfig& loaded = state_.loadedConfig();
    connect(&loaded, &config::LoadedConfig::comparisonFileRead, this, &KeymapComparison::start);
    // Published before the editors rebuild: the keymaps compared last are still those before it.
    connect(&loaded, &config::LoadedConfig::configChanged, this, &KeymapComparison::followPublish);
    connect(&state_.layersEditor(), &config::LayersEditor::stateChanged, this, &KeymapComparison::refresh);
    connect(&state_.macrosEditor(), &config::MacrosEditor::stateChanged, this, &KeymapComparison::refresh);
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
    const model::RuzedorConfig edited{loaded.firmware, state_.pendingChanges().editedKeymap(),
                                      loaded.deviceConfig};
    comparison_ = config::compareConfigs(edited, *file_);
    loaded_ = loaded.keymap;
    edited_ = edited.keymap;
    Q_EMIT changed();
}

void KeymapComparison::followPublish() {
    const model::Keymap& now = state_.loadedConfig().keymap();
    // Equal to `loaded_` means the publish left the keymap alone, as with device settings; equal
    // to `edited_` means it brought the edited keymap itself, as after an upload. A third keymap
    // ends the comparison.
    if (file_ && now != loaded_ && now != edited_) {
        dismiss();
    }
}

} // namespace ruzedor::ui
