#pragma once

#include "model/behavior/behavior_raw.h"
#include "model/records/key_rearrangement.h"
#include "model/records/keymap.h"
#include "model/records/layer_key.h"

#include <map>
#include <memory>
#include <QString>
#include <vector>

namespace ruzedor::config {

// The pending layer edits: one edit stack per key (oldest first) on top of the loaded layer map,
// and one history of every edit in order, cut into undo steps: a command that changes several keys
// at once (a swap, a layer copy) is one step that Undo takes back whole. A state is immutable; an
// edit makes a new state that shares the base, the untouched layers and the untouched stacks with
// the old one.
class LayersEditState {
public:
    using KeyStack = std::vector<model::BehaviorRaw>;
    using KeyStackPtr = std::shared_ptr<const KeyStack>;
    using LayerStacks = std::vector<KeyStackPtr>;
    using EditMap = std::map<int, std::shared_ptr<const LayerStacks>>;

    static constexpr int historyLimit = 1000;

    // The state without edits on top of `base`.
    explicit LayersEditState(model::Keymap::LayerMap base = {});

    const model::Keymap::LayerMap& base() const { return *base_; }
    const EditMap& editMap() const { return *editMap_; }
    // Each entry is (layer << 8) | index, oldest first.
    const std::vector<int>& history() const { return *history_; }
    // How many history entries each undo step holds, oldest first; they add up to the history.
    const std::vector<int>& steps() const { return *steps_; }
    // The positions of the newest step's edits, oldest first; empty without edits.
    std::vector<model::KeyPosition> lastStep() const;

    static int historyEntry(model::KeyPosition position) { return (position.layer << 8) | position.index; }

    // True when the position names a key of the layers.
    bool contains(model::KeyPosition position) const;
    // The key's edit stack; empty for a position outside the layers.
    const KeyStack& keyStack(model::KeyPosition position) const;
    // The newest edit of the key, or its loaded binding; throws std::out_of_range outside the layers.
    model::BehaviorRaw effectiveBinding(model::KeyPosition position) const;
    bool isDirty() const { return !history_->empty(); }
    bool historyIsFull() const { return history_->size() >= static_cast<std::size_t>(historyLimit); }
    // Whether `count` more edits fit in the history.
    bool historyHasRoomFor(std::size_t count) const {
        return history_->size() + count <= static_cast<std::size_t>(historyLimit);
    }

    // Copies with one edit pushed as a step, several edits pushed as one step, the newest step
    // taken back, or all edits dropped. withEdit and withEdits throw std::out_of_range for a
    // position outside the layers (withEdits before changing anything) and withEdits gives the
    // same state for no edits; withUndo requires a non-empty history.
    LayersEditState withEdit(model::KeyPosition position, model::BehaviorRaw binding) const;
    LayersEditState withEdits(const model::KeyEdits& edits) const;
    LayersEditState withUndo() const;
    LayersEditState withoutEdits() const;

    // Every key's effective binding, layer by layer.
    model::Keymap::LayerMap editedLayerMap() const;

    // True when both states share the same stack object for this key (tests of sharing).
    bool sharesKeyStack(const LayersEditState& other, model::KeyPosition position) const;
    bool sharesBase(const LayersEditState& other) const { return base_ == other.base_; }

    friend bool operator==(const LayersEditState& a, const LayersEditState& b);

    // "LayersEditState(base: {...}, editMap: {...}, history: [...])"
    QString toString() const;

private:
    LayersEditState(std::shared_ptr<const model::Keymap::LayerMap> base,
                    std::shared_ptr<const EditMap> editMap, std::shared_ptr<const std::vector<int>> history,
                    std::shared_ptr<const std::vector<int>> steps);
    // Throws the range errors of an unknown layer or index.
    void checkPosition(model::KeyPosition position) const;
    // The state with one key's stack replaced; history and steps are set by the caller.
    LayersEditState withKeyStack(model::KeyPosition position, KeyStackPtr stack) const;

    std::shared_ptr<const model::Keymap::LayerMap> base_;
    std::shared_ptr<const EditMap> editMap_;
    std::shared_ptr<const std::vector<int>> history_;
    std::shared_ptr<const std::vector<int>> steps_;
};

} // namespace ruzedor::config
