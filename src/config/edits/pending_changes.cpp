/*
 * Recomputes two sets of flags whenever the loaded configuration or one of the editors signals a
 * change. refresh assembles the edited configuration from the three editors, compares it part by
 * part with what the keyboard and the file hold, and emits changed only if a flag moved. The edit
 * queries bypass those cached flags and ask the editors directly.
 */
#include "config/edits/pending_changes.h"

#include "config/edits/device_config_editor.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"
#include "config/operations/loaded_config.h"
#include "model/records/ruzedor_config.h"

#include <optional>

namespace ruzedor::config {

namespace {

using Part = PendingChanges::Part;
using Parts = PendingChanges::Parts;

// The parts of `edited` that differ from a keymap and device settings held elsewhere; an unknown
// one differs from anything.
Parts partsNotIn(const model::RuzedorConfig& edited, const std::optional<model::Keymap>& keymap,
                 const std::optional<model::DeviceConfig>& deviceConfig) {
    Parts missing;
    missing.setFlag(Part::layers, !keymap || keymap->layerMap != edited.keymap.layerMap);
    missing.setFlag(Part::macros, !keymap || keymap->macroMap != edited.keymap.macroMap);
    missing.setFlag(Part::deviceConfig, !deviceConfig || *deviceConfig != edited.deviceConfig);
    return missing;
}

} // namespace

PendingChanges::PendingChanges(const LoadedConfig& loaded, const LayersEditor& layers,
                               const MacrosEditor& macros, const DeviceConfigEditor& device, QObject* parent)
    : QObject(parent)
    , loaded_(loaded)
    , layers_(layers)
    , macros_(macros)
    , device_(device) {
    connect(&loaded_, &LoadedConfig::configChanged, this, &PendingChanges::refresh);
    connect(&loaded_, &LoadedConfig::knownContentChanged, this, &PendingChanges::refresh);
    connect(&layers_, &LayersEditor::stateChanged, this, &PendingChanges::refresh);
    connect(&macros_, &MacrosEditor::stateChanged, this, &PendingChanges::refresh);
    connect(&device_, &DeviceConfigEditor::editChanged, this, &PendingChanges::refresh);
    // The signals report only later changes, so the flags for a configuration that is already
    // loaded are computed here.
    refresh();
}

PendingChanges::~PendingChanges() = default;

void PendingChanges::refresh() {
    // Both sets start empty and stay so while nothing is loaded, which also clears old flags.
    Parts notOnKeyboard;
    Parts unsaved;
    if (loaded_.isLoaded()) {
        const model::RuzedorConfig edited{loaded_.config().firmware, editedKeymap(),
                                          device_.editedDeviceConfig()};
        notOnKeyboard = partsNotIn(edited, loaded_.keyboardKeymap(), loaded_.keyboardDeviceConfig());
        const std::optional<model::RuzedorConfig>& file = loaded_.fileConfig();
        // A part is unsaved only if both places lack it: if layers and macros differ from the
        // keyboard but the file differs only in macros, the intersection leaves macros. Without a
        // file every part counts as missing, so the result equals notOnKeyboard.
        unsaved = notOnKeyboard & (file ? partsNotIn(edited, file->keymap, file->deviceConfig)
                                        : partsNotIn(edited, std::nullopt, std::nullopt));
    }
    // Many edits leave the flags as they were, such as a second key edit while layers is already
    // flagged, and listeners are not woken for those.
    if (notOnKeyboard == notOnKeyboard_ && unsaved == unsaved_)
        return;
    notOnKeyboard_ = notOnKeyboard;
    unsaved_ = unsaved;
    Q_EMIT changed();
}

bool PendingChanges::keymapIsEdited() const {
    return layers_.layerMapIsDirty() || macros_.macroIsDirty();
}

bool PendingChanges::anythingIsEdited() const {
    return keymapIsEdited() || device_.deviceConfigIsDirty();
}

EditCounts PendingChanges::keymapEdits() const {
    return keymapEditCounts(layers_.state(), macros_.state());
}

model::Keymap PendingChanges::editedKeymap() const {
    // The macro edit map is a full copy of the loaded macros with the changes in it, so it needs
    // no merging with the base.
    return {layers_.editedLayerMap(), macros_.state().edit};
}

} // namespace ruzedor::config
