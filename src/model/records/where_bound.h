#pragma once

#include "model/behavior/behavior.h"
#include "model/keys/hid_key_table.h"
#include "model/picker/key_picker_groups_filter.h"
#include "model/records/keymap.h"

#include <functional>
#include <map>
#include <QString>
#include <set>
#include <utility>
#include <vector>

namespace ruzedor::model {

// Where bindings sit: per layer, the keymap indices of the keys bound to a wanted behavior, in
// ascending order. Layers without such a key are absent.
using BoundPlaces = std::map<int, std::vector<int>>;

using BindingPredicate = std::function<bool(const Behavior&)>;

// The keys of `layers` among `keys` (keymap indices, ascending: the keys drawn, as slots of the
// matrix without a key hold bindings nobody sees) whose binding `wanted` accepts.
BoundPlaces whereBound(const Keymap::LayerMap& layers, const std::vector<int>& keys,
                       const BindingPredicate& wanted);

// The keys among `keys` (ascending keymap indices) whose binding in `now` differs from the one in
// `then`, per layer of `now`. A key whose layer or slot `then` lacks differs.
BoundPlaces differingKeys(const Keymap::LayerMap& now, const Keymap::LayerMap& then,
                          const std::vector<int>& keys);

// How many keys per layer; layers without one are absent.
std::map<int, int> countsPerLayer(const BoundPlaces& places);

// `places` without one key; a layer left empty is dropped.
BoundPlaces withoutKey(BoundPlaces places, int layer, int keymapIndex);

// Which bindings a palette search finds. A binding is found when:
// - it is one of the matching palette entries (a layer switch, a macro, Caps Word ...);
// - it sends a key the search matches as a plain key press: the key of a key press, key toggle or
//   sticky key, the tap key of a layer tap or mod tap. The key matches alone or with its exact
//   modifiers ("Left Ctrl + A" is found by a search that matches "A"); modifiers the binding adds
//   or holds (a mod tap's hold key) find nothing by themselves, else a search for "Ctrl" would mark
//   every shortcut;
// - its kind's ready-made entry, whose key is still to be chosen (Mod Tap, Layer Tap to layer 2,
//   Key Toggle), matches: the binding with its keys cleared is that entry.
//
// The palette matches descriptions anywhere ("Keyboard a and A" holds "a" for nearly every key), so
// when some matched key is named exactly what was searched (as shown by `keyTable`), only those keys
// are found: a search for "A" finds the bindings of A, not every key whose description has an "a".
class SearchFindings {
public:
    explicit SearchFindings(const FilteredKeyMap& filtered, const QString& search = {},
                            const HidKeyTable* keyTable = nullptr);

    bool finds(const Behavior& binding) const;

private:
    std::vector<Behavior> entries_;
    std::set<std::pair<std::uint32_t, std::uint8_t>> keys_;
};

} // namespace ruzedor::model
