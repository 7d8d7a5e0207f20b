#pragma once

#include "model/behavior/behavior_raw.h"
#include "model/records/macro_info.h"

#include <map>
#include <QString>
#include <vector>

namespace ruzedor::model {

// The layers and macros of one keyboard. Ordered maps: equality ignores insertion order and
// iteration (writing, uploading) runs in ascending layer and macro order.
struct Keymap {
    using LayerMap = std::map<int, std::vector<BehaviorRaw>>;
    using MacroMap = std::map<int, MacroInfo>;

    LayerMap layerMap{};
    MacroMap macroMap{};

    friend bool operator==(const Keymap&, const Keymap&) = default;

    bool isEmpty() const { return layerMap.empty() && macroMap.empty(); }

    // Copies with one layer or one macro put in place (added when absent).
    Keymap withLayer(int layer, std::vector<BehaviorRaw> bindings) const;
    Keymap withMacro(int macro, MacroInfo info) const;

    // "Keymap(layerMap: {0: [...], 1: [...]}, macroMap: {0: MacroInfo(...)})"
    QString toString() const;
};

// Whether a layer binds nothing of its own: every key transparent, none or an empty slot. Such a
// layer only lets presses through to the layers below, so a cheat sheet leaves it out unless asked.
bool isBlankLayer(const std::vector<BehaviorRaw>& bindings);

} // namespace ruzedor::model
