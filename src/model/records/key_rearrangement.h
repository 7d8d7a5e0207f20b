#pragma once

#include "model/behavior/behavior_raw.h"
#include "model/records/keymap.h"
#include "model/records/layer_key.h"

#include <vector>

namespace ruzedor::model {

// One new binding of one key.
struct KeyEdit {
    KeyPosition position;
    BehaviorRaw binding;
    friend bool operator==(const KeyEdit&, const KeyEdit&) = default;
};
using KeyEdits = std::vector<KeyEdit>;

// The edits of the keymap's copy, cut, paste, clear and swap commands, worked out on the current
// layers. Each result names only the keys whose binding changes, so an operation that changes
// nothing yields no edits; a position or layer outside the map yields none either.

// What Clear and Cut leave on a key: transparent. The factory keymap fills the layers it does not
// use with transparent keys, so a cleared key looks like the untouched ones; on layer 0 nothing
// lies below it, so there it does what none does.
BehaviorRaw clearedBinding();

// The key's binding becomes `binding`.
KeyEdits keyBindingEdits(const Keymap::LayerMap& layers, KeyPosition position, const BehaviorRaw& binding);
// The two keys exchange their bindings.
KeyEdits keySwapEdits(const Keymap::LayerMap& layers, KeyPosition first, KeyPosition second);
// Every key of layer `to` takes the binding of the same key on layer `from`.
KeyEdits layerCopyEdits(const Keymap::LayerMap& layers, int from, int to);

// Whether a binding is a layer key (momentary, toggle, to and sticky layer, layer-tap) and which
// layer it names.
bool isLayerKey(const BehaviorRaw& binding);
// The keys of any layer whose layer key names layer `first` or `second`.
std::vector<KeyPosition> layerKeysNaming(const Keymap::LayerMap& layers, int first, int second);
// The two layers exchange all their bindings. With `retarget`, afterwards every layer key that
// named one of them names the other, so a key that reached a layer still reaches its contents.
KeyEdits layerSwapEdits(const Keymap::LayerMap& layers, int first, int second, bool retarget);

} // namespace ruzedor::model
