#pragma once

#include "config/edits/device_config_edit_state.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"

#include <optional>
#include <QObject>

namespace ruzedor::config {

class PendingChanges;

class DeviceConfigEditor;
class LoadedConfig;

// The Discards of the command bars, each of which one Undo takes back whole. A keymap Discard
// drops the layer and the macro edits at once, so its undo belongs to neither tab's own history:
// it is kept here, beside them, and either tab's Undo brings back both parts. What a Discard
// dropped can come back while nothing is pending in that part (edits made since are undone
// first) and until the loaded configuration changes. UI thread only.
class DiscardedEdits : public QObject {
    Q_OBJECT

public:
    DiscardedEdits(const LoadedConfig& loaded, LayersEditor& layers, MacrosEditor& macros,
                   DeviceConfigEditor& device, const PendingChanges& pending, QObject* parent = nullptr);

    // Drop the layer and macro edits, or the device-settings edits, keeping them for one undo
    // when there were any.
    void discardKeymap();
    void discardDevice();

    bool canUndoKeymapDiscard() const;
    bool canUndoDeviceDiscard() const;
    // Bring back everything the last Discard of that part dropped; nothing when it cannot.
    void undoKeymapDiscard();
    void undoDeviceDiscard();

Q_SIGNALS:
    // What can be undone may have changed.
    void changed();

private:
    void forget();

    struct Keymap {
        LayersEditor::Discarded layers;
        MacrosEditor::Discarded macros;
    };

    LayersEditor& layers_;
    MacrosEditor& macros_;
    DeviceConfigEditor& device_;
    const PendingChanges& pending_;
    std::optional<Keymap> keymap_;
    std::optional<DeviceConfigEditState> deviceState_;
};

} // namespace ruzedor::config
