#pragma once

#include "config/edits/layers_edit_state.h"
#include "model/behavior/behavior.h"
#include "model/records/layer_key.h"

#include <functional>
#include <QObject>
#include <utility>
#include <vector>

namespace ruzedor::config {

class LoadedConfig;

// What a key view shows of one key: its effective behavior (a default one outside the layers) and
// whether the key holds edits.
struct KeyLook {
    model::Behavior behavior;
    bool edited = false;
    friend bool operator==(const KeyLook&, const KeyLook&) = default;
};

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
    // Records the edits of one command (a swap, a paste, a layer copy) as one undo step, logged
    // under `command`. Nothing for no edits; refused with a log warning when the history has no
    // room for all of them; throws std::out_of_range, changing nothing, when one is outside the layers.
    void applyKeyEdits(const model::KeyEdits& edits, const QString& command);
    // Takes back the newest edit; does nothing without edits.
    void undoLastEdit();
    // Puts back the newest undone edit; does nothing when nothing was undone since the last new
    // edit, discard or load.
    void redoLastUndo();
    bool canRedo() const { return !redo_.empty(); }

    // Everything discardLayerEdits drops: the edits with their history and what could be redone.
    struct Discarded {
        LayersEditState state;
        std::vector<model::KeyEdits> redo;
    };
    Discarded discardLayerEdits();
    // Puts back what a discard dropped, in place of the current edits; false, changing nothing,
    // when the loaded layers are no longer those it was made on.
    bool restoreDiscarded(const Discarded& discarded);

    // The key's edit stack, oldest first; empty outside the layers.
    std::vector<model::BehaviorRaw> keyEditHistory(model::KeyPosition position) const;
    // The key's effective behavior; throws std::out_of_range outside the layers.
    model::Behavior keyBehavior(model::KeyPosition position) const;
    bool keyIsEdited(model::KeyPosition position) const;
    // The key's behavior and edited flag in one; the default look outside the layers.
    KeyLook keyLook(model::KeyPosition position) const;
    bool layerMapIsDirty() const { return state_.isDirty(); }
    // The effective binding of every key, for upload and save.
    model::Keymap::LayerMap editedLayerMap() const { return state_.editedLayerMap(); }

Q_SIGNALS:
    // One key's effective behavior or edited flag changed; `look` is what the key shows now, so a
    // view that shows this position needs nothing else. Every view hears every key and keeps its own.
    void keyChanged(ruzedor::model::KeyPosition position, const ruzedor::config::KeyLook& look);
    // Any change of the state.
    void stateChanged();

private:
    void rebuild();
    void replaceState(LayersEditState next);
    void announceKey(model::KeyPosition position);
    // Pushes the edits as one step and logs each key's line; false when the history has no room.
    bool pushEdits(const model::KeyEdits& edits,
                   const std::function<QString(const model::KeyEdit&)>& logLine);

    const LoadedConfig& loaded_;
    LayersEditState state_;
    // Undone steps, newest last.
    std::vector<model::KeyEdits> redo_;
};

} // namespace ruzedor::config
