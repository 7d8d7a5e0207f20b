/*
 * Takes pending edits out of the editors on a discard and puts them back on an undo, with one slot
 * for the keymap and one for the device settings. A later discard of the same part overwrites its
 * slot, an undo empties it, and a change of the loaded configuration clears both. Since the answer
 * to whether an undo is possible also depends on pending edits, the editors' change signals are
 * passed on as changed().
 */
#include "config/edits/discarded_edits.h"

#include "config/edits/device_config_editor.h"
#include "config/edits/pending_changes.h"
#include "config/operations/loaded_config.h"

namespace ruzedor::config {

DiscardedEdits::DiscardedEdits(const LoadedConfig& loaded, LayersEditor& layers, MacrosEditor& macros,
                               DeviceConfigEditor& device, const PendingChanges& pending, QObject* parent)
    : QObject(parent)
    , layers_(layers)
    , macros_(macros)
    , device_(device)
    , pending_(pending) {
    // Edits kept from before a load, upload or reset belong to a configuration that is gone.
    connect(&loaded, &LoadedConfig::configChanged, this, &DiscardedEdits::forget);
    // Each editor's own checks decide whether the undo is still possible.
    connect(&layers_, &LayersEditor::stateChanged, this, &DiscardedEdits::changed);
    connect(&macros_, &MacrosEditor::stateChanged, this, &DiscardedEdits::changed);
    connect(&device_, &DeviceConfigEditor::editChanged, this, &DiscardedEdits::changed);
}

void DiscardedEdits::discardKeymap() {
    if (!pending_.keymapIsEdited())
        return;
    // Braces evaluate left to right, so the layer edits are dropped before the macro edits.
    Keymap dropped{layers_.discardLayerEdits(), macros_.discardMacroEdits()};
    keymap_ = std::move(dropped);
    Q_EMIT changed();
}

void DiscardedEdits::discardDevice() {
    if (!device_.deviceConfigIsDirty())
        return;
    // The editor signals during this call, before deviceState_ is filled, so a listener that asks
    // about undo at that moment gets the old answer. The changed() below makes it ask again.
    deviceState_ = device_.discardDeviceEdits();
    Q_EMIT changed();
}

bool DiscardedEdits::canUndoKeymapDiscard() const {
    return keymap_ && !pending_.keymapIsEdited();
}

bool DiscardedEdits::canUndoDeviceDiscard() const {
    return deviceState_ && !device_.deviceConfigIsDirty();
}

void DiscardedEdits::undoKeymapDiscard() {
    if (!canUndoKeymapDiscard())
        return;
    const Keymap dropped = std::move(*keymap_);
    // The slot is emptied before the editors are touched, so slots that run during the restore no
    // longer find this undo on offer.
    keymap_.reset();
    layers_.restoreDiscarded(dropped.layers);
    macros_.restoreDiscarded(dropped.macros);
    Q_EMIT changed();
}

void DiscardedEdits::undoDeviceDiscard() {
    if (!canUndoDeviceDiscard())
        return;
    const DeviceConfigEditState dropped = *deviceState_;
    deviceState_.reset();
    device_.restoreDiscarded(dropped);
    Q_EMIT changed();
}

void DiscardedEdits::forget() {
    if (!keymap_ && !deviceState_)
        return;
    keymap_.reset();
    deviceState_.reset();
    Q_EMIT changed();
}

} // namespace ruzedor::config
