/*
 * Finds the places in a keymap whose bindings meet a condition, and decides which bindings a
 * palette search matches. whereBound decodes each raw binding and asks a predicate, while
 * differingKeys compares the raw values of two keymaps directly. SearchFindings reduces the
 * filtered palette to a list of entries and a set of key and modifier pairs once, in its
 * constructor, so finds() has only to compare a binding against them.
 */
#include "model/records/where_bound.h"

#include "model/behavior/behavior_codec.h"
#include "model/behavior/behavior_overloaded.h"

#include <algorithm>
#include <optional>

namespace ruzedor::model {
namespace {

// The key a binding sends when tapped; modifiers held by a mod tap are not its own key.
std::optional<KeyStroke> sentKey(const Behavior& behavior) {
    return behavior.as<ModTapBehavior>() != nullptr ? secondKey(behavior) : firstKey(behavior);
}

// The binding as its kind's ready-made entry offers it: every key cleared.
Behavior withoutKeys(const Behavior& behavior) {
    // Kinds without a case of their own come back unchanged from the last lambda, so for them the
    // second comparison in finds() merely repeats the first.
    return std::visit(Overloaded{
                          []<BehaviorType K>(const KeyBehavior<K>&) -> Behavior { return KeyBehavior<K>{}; },
                          [](const LayerTapBehavior& b) -> Behavior {
                              // The layer stays, so a layer tap to layer 2 equals the ready-made
                              // entry for layer 2 whatever its tap key, but not the one for layer
                              // 3.
                              return LayerTapBehavior{b.layer, {}};
                          },
                          [](const ModTapBehavior&) -> Behavior { return ModTapBehavior{}; },
                          [](const auto& b) -> Behavior { return b; },
                      },
                      behavior.value());
}

} // namespace

BoundPlaces whereBound(const Keymap::LayerMap& layers, const std::vector<int>& keys,
                       const BindingPredicate& wanted) {
    BoundPlaces places;
    for (const auto& [layer, bindings] : layers) {
        for (const int index : keys) {
            // An index outside the layer's bindings is skipped, so a layer may hold fewer bindings
            // than there are keys asked for.
            if (index >= 0 && static_cast<std::size_t>(index) < bindings.size() &&
                wanted(behaviorFromRaw(bindings[static_cast<std::size_t>(index)]))) {
                places[layer].push_back(index);
            }
        }
    }
    return places;
}

BoundPlaces differingKeys(const Keymap::LayerMap& now, const Keymap::LayerMap& then,
                          const std::vector<int>& keys) {
    BoundPlaces places;
    for (const auto& [layer, bindings] : now) {
        const auto other = then.find(layer);
        for (int key : keys) {
            // A negative key wraps to a huge index here, and the size check below then skips it.
            const auto index = static_cast<std::size_t>(key);
            if (index >= bindings.size()) {
                continue;
            }
            // The tests run in this order so that nothing is read past the end: if the other layer
            // holds 3 bindings, key 5 counts as different without its slot being read.
            if (other == then.end() || index >= other->second.size() ||
                other->second[index] != bindings[index]) {
                places[layer].push_back(key);
            }
        }
    }
    return places;
}

std::map<int, int> countsPerLayer(const BoundPlaces& places) {
    std::map<int, int> counts;
    for (const auto& [layer, keys] : places) {
        counts[layer] = static_cast<int>(keys.size());
    }
    return counts;
}

// Works on its own copy of the places, so the caller's map stays as it was.
BoundPlaces withoutKey(BoundPlaces places, int layer, int keymapIndex) {
    const auto found = places.find(layer);
    if (found != places.end()) {
        std::erase(found->second, keymapIndex);
        if (found->second.empty()) {
            places.erase(found);
        }
    }
    return places;
}

SearchFindings::SearchFindings(const FilteredKeyMap& filtered, const QString& search,
                               const HidKeyTable* keyTable) {
    for (const auto& [category, groups] : filtered) {
        for (const FilteredKeyGroup& group : groups) {
            for (const PickerEntry& entry : group.entries) {
                if (!entry.enabled) {
                    continue;
                }
                // A key press with key 0 adds no pair to keys_, matching finds(), which ignores
                // key 0. The entry itself is still kept in entries_.
                if (const auto* press = entry.behavior.as<KeyPressBehavior>(); press && press->key.key != 0) {
                    keys_.insert({press->key.key, press->key.mods});
                }
                entries_.push_back(entry.behavior);
            }
        }
    }
    const QString name = search.trimmed();
    if (keyTable == nullptr || name.isEmpty()) {
        return;
    }
    std::set<std::pair<std::uint32_t, std::uint8_t>> named;
    for (const auto& key : keys_) {
        const HidKey* entry = keyTable->find(key.first);
        // Only a key without modifiers can be named by the search, and its whole symbol must
        // match: "a" names A, but no key whose symbol merely contains an "a".
        if (entry != nullptr && key.second == 0 && entry->symbol.compare(name, Qt::CaseInsensitive) == 0) {
            named.insert(key);
        }
    }
    // Without an exact name the broad result stands. With one, entries that are not presses of a
    // named key go too, so macros and layer switches no longer match.
    if (!named.empty()) {
        // Must precede the erase, whose predicate looks entries up in the narrowed keys_.
        keys_ = std::move(named);
        std::erase_if(entries_, [this](const Behavior& entry) {
            const auto* press = entry.as<KeyPressBehavior>();
            return press == nullptr || !keys_.contains({press->key.key, press->key.mods});
        });
    }
}

bool SearchFindings::finds(const Behavior& binding) const {
    const auto isEntry = [this](const Behavior& behavior) {
        return std::find(entries_.begin(), entries_.end(), behavior) != entries_.end();
    };
    if (isEntry(binding) || isEntry(withoutKeys(binding))) {
        return true;
    }
    const std::optional<KeyStroke> key = sentKey(binding);
    // A binding of Ctrl+A is found through the pair for Ctrl+A or the one for plain A. A plain A
    // is not found when the search matched only Ctrl+A.
    return key && key->key != 0 && (keys_.contains({key->key, key->mods}) || keys_.contains({key->key, 0}));
}

} // namespace ruzedor::model
