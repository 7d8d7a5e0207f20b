/*
 * Supplies the choices for assigning an action to a key or a macro: which kinds to list, which
 * parameter layout a kind needs and which keys match a typed text. The functions share no state
 * and work from their arguments, so they can be called in any order.
 */
#include "model/key_action_kinds.h"

#include "model/behavior_checks.h"

#include <algorithm>

namespace ruzedor::model {

std::vector<BehaviorType> offeredKinds(KeyActionMode mode, const KeyboardFeatures& features) {
    const auto allowed = mode == KeyActionMode::layer ? isLayerPositionKind : isMacroBindingKind;
    std::vector<BehaviorType> kinds;
    // The lambda may hold a reference to the features because supportedKinds is done with it
    // before the loop body first runs.
    for (const BehaviorType kind :
         supportedKinds([&features](int id) { return features.isBehaviorSupported(id); })) {
        // Undefined is dropped even when supported and allowed, so it is never offered as a
        // choice.
        if (kind != BehaviorType::undefined && allowed(kind)) {
            kinds.push_back(kind);
        }
    }
    // QString's operator< compares UTF-16 code units, so "ToLayer" sorts before "ToggleLayer".
    std::sort(kinds.begin(), kinds.end(),
              [](BehaviorType a, BehaviorType b) { return displayName(a) < displayName(b); });
    return kinds;
}

ParameterLayout parameterLayoutFor(BehaviorType kind) {
    switch (kind) {
    case BehaviorType::keyPress:
    case BehaviorType::keyToggle:
    case BehaviorType::stickyKey:
        return ParameterLayout::key;
    case BehaviorType::modTap:
        return ParameterLayout::modTap;
    case BehaviorType::layerTap:
        return ParameterLayout::layerTap;
    case BehaviorType::momentaryLayer:
    case BehaviorType::toLayer:
    case BehaviorType::toggleLayer:
    case BehaviorType::stickyLayer:
        return ParameterLayout::layerNumber;
    case BehaviorType::macro:
        return ParameterLayout::macroNumber;
    case BehaviorType::bluetooth:
        return ParameterLayout::bluetooth;
    case BehaviorType::outputs:
        return ParameterLayout::outputs;
    case BehaviorType::mouseKeyPress:
        return ParameterLayout::mouseButton;
    case BehaviorType::macroTapTime:
    case BehaviorType::macroWaitTime:
        return ParameterLayout::time;
    // Also catches kinds without a case above, so a new kind with parameters needs its own case.
    default:
        return ParameterLayout::none;
    }
}

std::vector<HidKey> keySuggestions(const HidKeyTable& table, const QString& text) {
    std::vector<HidKey> found;
    for (const HidKey& entry : table.entries()) {
        // Matches anywhere in the description; an empty text matches every entry, giving the whole
        // table in its order.
        if (entry.description.contains(text, Qt::CaseInsensitive)) {
            found.push_back(entry);
        }
    }
    return found;
}

} // namespace ruzedor::model
