#include "model/records/key_rearrangement.h"

#include "model/behavior/behavior_type.h"

#include <algorithm>

namespace ruzedor::model {
namespace {

const BehaviorRaw* bindingAt(const Keymap::LayerMap& layers, KeyPosition position) {
    const auto layer = layers.find(position.layer);
    if (layer == layers.end() || position.index < 0 ||
        static_cast<std::size_t>(position.index) >= layer->second.size()) {
        return nullptr;
    }
    return &layer->second[static_cast<std::size_t>(position.index)];
}

// The edits that turn `before` into `after`, layer by layer and key by key.
KeyEdits differences(const Keymap::LayerMap& before, const Keymap::LayerMap& after) {
    KeyEdits edits;
    for (const auto& [layer, bindings] : after) {
        const std::vector<BehaviorRaw>& old = before.at(layer);
        for (std::size_t index = 0; index < bindings.size(); ++index) {
            if (bindings[index] != old[index]) {
                edits.push_back({{layer, static_cast<int>(index)}, bindings[index]});
            }
        }
    }
    return edits;
}

} // namespace

BehaviorRaw clearedBinding() {
    return BehaviorRaw{static_cast<std::uint8_t>(behaviorTypeId(BehaviorType::transparent)), 0, 0, 0};
}

KeyEdits keyBindingEdits(const Keymap::LayerMap& layers, KeyPosition position, const BehaviorRaw& binding) {
    const BehaviorRaw* current = bindingAt(layers, position);
    if (current == nullptr || *current == binding) {
        return {};
    }
    return {{position, binding}};
}

KeyEdits keySwapEdits(const Keymap::LayerMap& layers, KeyPosition first, KeyPosition second) {
    const BehaviorRaw* a = bindingAt(layers, first);
    const BehaviorRaw* b = bindingAt(layers, second);
    if (a == nullptr || b == nullptr || *a == *b) {
        return {};
    }
    return {{first, *b}, {second, *a}};
}

KeyEdits layerCopyEdits(const Keymap::LayerMap& layers, int from, int to) {
    const auto source = layers.find(from);
    const auto target = layers.find(to);
    if (source == layers.end() || target == layers.end() || from == to) {
        return {};
    }
    Keymap::LayerMap after = layers;
    std::vector<BehaviorRaw>& copied = after.at(to);
    // A layer of another length (a damaged file) takes what fits.
    std::copy_n(source->second.begin(), std::min(copied.size(), source->second.size()), copied.begin());
    return differences(layers, after);
}

bool isLayerKey(const BehaviorRaw& binding) {
    switch (static_cast<BehaviorType>(binding.id)) {
    case BehaviorType::momentaryLayer:
    case BehaviorType::toggleLayer:
    case BehaviorType::toLayer:
    case BehaviorType::stickyLayer:
    case BehaviorType::layerTap:
        return true;
    default:
        return false;
    }
}

std::vector<KeyPosition> layerKeysNaming(const Keymap::LayerMap& layers, int first, int second) {
    std::vector<KeyPosition> found;
    for (const auto& [layer, bindings] : layers) {
        for (std::size_t index = 0; index < bindings.size(); ++index) {
            const BehaviorRaw& binding = bindings[index];
            const auto named = static_cast<std::int64_t>(binding.parameter1);
            if (isLayerKey(binding) && (named == first || named == second)) {
                found.push_back({layer, static_cast<int>(index)});
            }
        }
    }
    return found;
}

KeyEdits layerSwapEdits(const Keymap::LayerMap& layers, int first, int second, bool retarget) {
    if (first == second || !layers.contains(first) || !layers.contains(second) ||
        layers.at(first).size() != layers.at(second).size()) {
        return {};
    }
    Keymap::LayerMap after = layers;
    std::swap(after.at(first), after.at(second));
    if (retarget) {
        // Every layer key ends up somewhere in `after`, the swapped ones included: found there.
        for (const KeyPosition& position : layerKeysNaming(after, first, second)) {
            BehaviorRaw& binding = after.at(position.layer)[static_cast<std::size_t>(position.index)];
            binding.parameter1 =
                static_cast<std::uint32_t>(static_cast<int>(binding.parameter1) == first ? second : first);
        }
    }
    return differences(layers, after);
}

} // namespace ruzedor::model
