/*
 * Keeps the pending key edits as immutable snapshots whose parts are held by shared pointers. A
 * key's effective binding is the top of its edit stack or, when the stack is empty, the loaded
 * binding. withEdits pushes onto the stacks, appends the same keys to the history and closes the
 * batch with its size in the steps; withUndo reads that size through lastStep and pops as many
 * edits. Stacks, history and steps therefore have to change together: the sizes of the stacks and
 * the step counts both add up to the length of the history.
 */
#include "config/edits/layers_edit_state.h"

#include "base/log.h"
#include "model/records/macro_info.h"

#include <QStringList>
#include <stdexcept>

namespace ruzedor::config {

using model::BehaviorRaw;
using model::KeyPosition;

namespace {

// Every key without edits points at this one empty stack.
const LayersEditState::KeyStackPtr& emptyStack() {
    static const LayersEditState::KeyStackPtr stack = std::make_shared<const LayersEditState::KeyStack>();
    return stack;
}

std::string noLayerText(int layer) {
    return "no layer:" + std::to_string(layer);
}
std::string indexOutOfRangeText(int index) {
    return "index " + std::to_string(index) + " is out of range";
}

// Each layer gets one stack slot per loaded binding. The later range checks rely on these list
// sizes to tell which positions exist.
std::shared_ptr<const LayersEditState::EditMap> emptyEditMap(const model::Keymap::LayerMap& base) {
    auto editMap = std::make_shared<LayersEditState::EditMap>();
    for (const auto& [layer, bindings] : base)
        editMap->emplace(layer,
                         std::make_shared<const LayersEditState::LayerStacks>(bindings.size(), emptyStack()));
    return editMap;
}

std::shared_ptr<const std::vector<int>> emptyList() {
    static const auto list = std::make_shared<const std::vector<int>>();
    return list;
}

// Reverses historyEntry: 522 gives layer 522 >> 8 = 2 and index 522 & 0xff = 10. The index has
// eight bits, so the round trip holds for indexes 0 to 255.
KeyPosition positionOfEntry(int entry) {
    return {entry >> 8, entry & 0xff};
}

} // namespace

// editMap_ is built from *base_, so base_ has to stay declared before it in the class: members are
// initialized in the order of their declaration.
LayersEditState::LayersEditState(model::Keymap::LayerMap base)
    : base_(std::make_shared<const model::Keymap::LayerMap>(std::move(base)))
    , editMap_(emptyEditMap(*base_))
    , history_(emptyList())
    , steps_(emptyList()) {}

LayersEditState::LayersEditState(std::shared_ptr<const model::Keymap::LayerMap> base,
                                 std::shared_ptr<const EditMap> editMap,
                                 std::shared_ptr<const std::vector<int>> history,
                                 std::shared_ptr<const std::vector<int>> steps)
    : base_(std::move(base))
    , editMap_(std::move(editMap))
    , history_(std::move(history))
    , steps_(std::move(steps)) {}

// An unknown layer is reported before a bad index. The same test as in contains, but with an
// exception that says which part is wrong.
void LayersEditState::checkPosition(KeyPosition position) const {
    const auto layer = editMap_->find(position.layer);
    if (layer == editMap_->end())
        throw std::out_of_range(noLayerText(position.layer));
    if (position.index < 0 || static_cast<std::size_t>(position.index) >= layer->second->size())
        throw std::out_of_range(indexOutOfRangeText(position.index));
}

bool LayersEditState::contains(KeyPosition position) const {
    const auto layer = editMap_->find(position.layer);
    return layer != editMap_->end() && position.index >= 0 &&
           static_cast<std::size_t>(position.index) < layer->second->size();
}

// The reference points into a stack owned by this state's edit map, or to the static empty stack.
// Don't keep it beyond the life of the states that hold the stack.
const LayersEditState::KeyStack& LayersEditState::keyStack(KeyPosition position) const {
    if (!contains(position))
        return *emptyStack();
    return *(*editMap_->at(position.layer))[static_cast<std::size_t>(position.index)];
}

// A position outside the layers yields the empty stack here, and the lookup in the base below then
// throws.
BehaviorRaw LayersEditState::effectiveBinding(KeyPosition position) const {
    const KeyStack& stack = keyStack(position);
    if (!stack.empty())
        return stack.back();
    const auto layer = base_->find(position.layer);
    if (layer == base_->end())
        throw std::out_of_range(noLayerText(position.layer));
    if (position.index < 0 || static_cast<std::size_t>(position.index) >= layer->second.size())
        throw std::out_of_range(indexOutOfRangeText(position.index));
    return layer->second[static_cast<std::size_t>(position.index)];
}

// The index is not checked here, so callers run checkPosition first.
LayersEditState LayersEditState::withKeyStack(KeyPosition position, KeyStackPtr stack) const {
    // Only the key's stack, its layer's list of stacks and the outer map are new.
    auto layerStacks = std::make_shared<LayerStacks>(*editMap_->at(position.layer));
    (*layerStacks)[static_cast<std::size_t>(position.index)] = std::move(stack);
    // This copies the map's pointers, not the layers behind them, so the other layers stay shared
    // with the old state.
    auto editMap = std::make_shared<EditMap>(*editMap_);
    (*editMap)[position.layer] = std::move(layerStacks);
    return LayersEditState(base_, std::move(editMap), history_, steps_);
}

LayersEditState LayersEditState::withEdit(KeyPosition position, BehaviorRaw binding) const {
    return withEdits({{position, binding}});
}

LayersEditState LayersEditState::withEdits(const model::KeyEdits& edits) const {
    for (const model::KeyEdit& edit : edits)
        checkPosition(edit.position);
    // Without this return an empty batch would add a step of size 0, and an undo would then take
    // back nothing.
    if (edits.empty())
        return *this;
    LayersEditState next = *this;
    auto history = std::make_shared<std::vector<int>>(*history_);
    for (const model::KeyEdit& edit : edits) {
        // Read from next and not from this state, so a key named twice in the batch gets both
        // bindings on its stack.
        auto stack = std::make_shared<KeyStack>(next.keyStack(edit.position));
        stack->push_back(edit.binding);
        next = next.withKeyStack(edit.position, std::move(stack));
        history->push_back(historyEntry(edit.position));
    }
    // One count per batch, against one history entry per edit: a single edit followed by a swap of
    // two keys gives steps [1, 2] and three history entries.
    auto steps = std::make_shared<std::vector<int>>(*steps_);
    steps->push_back(static_cast<int>(edits.size()));
    next.history_ = std::move(history);
    next.steps_ = std::move(steps);
    return next;
}

std::vector<KeyPosition> LayersEditState::lastStep() const {
    std::vector<KeyPosition> positions;
    if (steps_->empty())
        return positions;
    // With three history entries and steps [1, 2] the walk starts at entry 3 - 2 = 1 and returns
    // the last two positions.
    for (auto entry = history_->end() - steps_->back(); entry != history_->end(); ++entry)
        positions.push_back(positionOfEntry(*entry));
    return positions;
}

LayersEditState LayersEditState::withUndo() const {
    if (history_->empty() || steps_->empty())
        throw std::logic_error("edit history is empty");
    LayersEditState next = *this;
    // Newest first, so a key edited twice in one step gets back what it had before the step.
    const std::vector<KeyPosition> positions = lastStep();
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        next.checkPosition(*position);
        const KeyStack& current = next.keyStack(*position);
        if (current.empty())
            throw std::logic_error("edit history is empty");
        // A key whose last edit is taken back points at the common empty stack again, just like a
        // key that was never edited. The shortened stack is built before next is reassigned,
        // because current refers to a stack that next may be the last to hold.
        auto stack = current.size() == 1
                         ? emptyStack()
                         : std::make_shared<const KeyStack>(current.begin(), current.end() - 1);
        next = next.withKeyStack(*position, std::move(stack));
    }
    // Cut from this state's own lists: withKeyStack carries history and steps over unchanged, so
    // next still held the full ones during the loop.
    next.history_ = std::make_shared<const std::vector<int>>(
        history_->begin(), history_->end() - static_cast<std::ptrdiff_t>(positions.size()));
    next.steps_ = std::make_shared<const std::vector<int>>(steps_->begin(), steps_->end() - 1);
    return next;
}

// The loaded map stays shared; only the edit map is built anew.
LayersEditState LayersEditState::withoutEdits() const {
    return LayersEditState(base_, emptyEditMap(*base_), emptyList(), emptyList());
}

model::Keymap::LayerMap LayersEditState::editedLayerMap() const {
    model::Keymap::LayerMap result;
    for (const auto& [layer, stacks] : *editMap_) {
        const auto baseLayer = base_->find(layer);
        std::vector<BehaviorRaw> bindings;
        bindings.reserve(stacks->size());
        for (std::size_t index = 0; index < stacks->size(); ++index) {
            const KeyStack& stack = *(*stacks)[index];
            if (!stack.empty()) {
                bindings.push_back(stack.back());
            } else if (baseLayer == base_->end()) {
                // A key with neither an edit nor a loaded binding is logged and filled with the
                // undefined binding instead of being left out, so the bindings after it keep their
                // indexes.
                logging::warning(QString::fromStdString(noLayerText(layer)));
                bindings.push_back(model::undefinedBehaviorRaw);
            } else if (index >= baseLayer->second.size()) {
                logging::warning(QString::fromStdString(indexOutOfRangeText(static_cast<int>(index))));
                bindings.push_back(model::undefinedBehaviorRaw);
            } else {
                bindings.push_back(baseLayer->second[index]);
            }
        }
        result.emplace(layer, std::move(bindings));
    }
    return result;
}

// Compares the pointers, not the contents: two separate stacks with equal bindings give false,
// while two unedited keys give true through the common empty stack. Both positions are checked
// first, since the indexing below does no range check.
bool LayersEditState::sharesKeyStack(const LayersEditState& other, KeyPosition position) const {
    checkPosition(position);
    other.checkPosition(position);
    const auto index = static_cast<std::size_t>(position.index);
    return (*editMap_->at(position.layer))[index] == (*other.editMap_->at(position.layer))[index];
}

// Compares what the pointers refer to, so states built separately can be equal. The map sizes have
// to match before the loop, which tests only the left iterator for the end.
bool operator==(const LayersEditState& a, const LayersEditState& b) {
    if (*a.base_ != *b.base_ || *a.history_ != *b.history_ || *a.steps_ != *b.steps_ ||
        a.editMap_->size() != b.editMap_->size())
        return false;
    // Both maps iterate in ascending layer order, so equal maps meet at the same layer in each
    // round.
    for (auto left = a.editMap_->begin(), right = b.editMap_->begin(); left != a.editMap_->end();
         ++left, ++right) {
        if (left->first != right->first || left->second->size() != right->second->size())
            return false;
        for (std::size_t index = 0; index < left->second->size(); ++index) {
            if (*(*left->second)[index] != *(*right->second)[index])
                return false;
        }
    }
    return true;
}

// The steps are not part of the text, so two states that differ only in how their edits are
// grouped print the same.
QString LayersEditState::toString() const {
    QStringList baseTexts;
    for (const auto& [layer, bindings] : *base_)
        baseTexts << QStringLiteral("%1: %2").arg(layer).arg(model::behaviorRawListText(bindings));
    QStringList editTexts;
    for (const auto& [layer, stacks] : *editMap_) {
        QStringList stackTexts;
        for (const auto& stack : *stacks)
            stackTexts << model::behaviorRawListText(*stack);
        editTexts << QStringLiteral("%1: [%2]").arg(layer).arg(stackTexts.join(QStringLiteral(", ")));
    }
    QStringList historyTexts;
    for (const int entry : *history_)
        historyTexts << QString::number(entry);
    return QStringLiteral("LayersEditState(base: {%1}, editMap: {%2}, history: [%3])")
        .arg(baseTexts.join(QStringLiteral(", ")), editTexts.join(QStringLiteral(", ")),
             historyTexts.join(QStringLiteral(", ")));
}

} // namespace ruzedor::config
