#pragma once

#include "config/key_signal_hub.h"
#include "config/layers_edit_state.h"
#include "model/behavior.h"
#include "model/key_position.h"

#include <QObject>
#include <vector>

namespace ruzedor::config {

class LoadedConfig;

// The pending key-binding edits of all layers, with per-key stacks and one undo history.
// Rebuilt without edits whenever the loaded keymap changes. UI thread only.
class LayersEditor : public QObject {
    Q_OBJECT

public:
    explicit LayersEditor(const LoadedConfig& loaded, QObject* parent = nullptr);
    ~LayersEditor() override;

    const LayersEditState& state() const { return state_; }

    // Records an edit even when it equals the key's current binding. Refused with a log warning
    // once the history is full; throws std::out_of_range for a position outside the layers.
    void setKeyBehavior(model::KeyPosition position, const model::Behavior& behavior);
    // Takes back the newest edit; does nothing without edits.
    void undoLastEdit();
    void discardLayerEdits();

    // The key's edit stack, oldest first; empty outside the layers.
    std::vector<model::BehaviorRaw> keyEditHistory(model::KeyPosition position) const;
    // The key's effective behavior; throws std::out_of_range outside the layers.
    model::Behavior keyBehavior(model::KeyPosition position) const;
    bool keyIsEdited(model::KeyPosition position) const;
    bool layerMapIsDirty() const { return state_.isDirty(); }
    // The effective binding of every key, for upload and save.
    model::Keymap::LayerMap editedLayerMap() const { return state_.editedLayerMap(); }

    // Per-key change signals: a key view connects to keySignals().forKey(position)->changed.
    KeySignalHub& keySignals() { return keySignals_; }

Q_SIGNALS:
    // One key's effective behavior or edited flag may have changed.
    void keyChanged(model::KeyPosition position);
    void layerMapIsDirtyChanged(bool dirty);
    // Any change of the state.
    void stateChanged();

private:
    void rebuild();
    void replaceState(LayersEditState next);

    const LoadedConfig& loaded_;
    LayersEditState state_;
    KeySignalHub keySignals_;
};

} // namespace ruzedor::config
