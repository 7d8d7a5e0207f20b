/*
 * Builds the fresh value of each kind and picks the keys out of a behavior. Both rest on the
 * variant: its alternatives stand in kind id order, which is checked at compile time here, and
 * visiting it selects the handler for the kind held.
 */
#include "model/behavior/behavior.h"

#include "model/behavior/behavior_labels.h"
#include "model/behavior/behavior_overloaded.h"

#include <array>
#include <utility>

namespace ruzedor::model {

namespace {

// True when alternative i has kind id i for every i. Behavior::type() and defaultBehaviorFor()
// convert between index and kind on that basis.
template <std::size_t... Ids> constexpr bool idsMatchPositions(std::index_sequence<Ids...>) {
    return ((std::variant_alternative_t<Ids, BehaviorVariant>::kind == static_cast<BehaviorType>(Ids)) &&
            ...);
}
static_assert(idsMatchPositions(std::make_index_sequence<behaviorTypeCount>{}),
              "BehaviorVariant must list the kinds in id order");

template <std::size_t... Ids>
std::array<Behavior, sizeof...(Ids)> makeFreshValues(std::index_sequence<Ids...>) {
    return {Behavior(std::variant_alternative_t<Ids, BehaviorVariant>{})...};
}

} // namespace

QString Behavior::toString() const {
    return shortLabel(*this);
}

Behavior defaultBehaviorFor(BehaviorType kind) {
    // Built once, on the first call. Later calls copy one element out, and the index is not
    // checked, so the kind must be a real enumerator.
    static const auto freshValues = makeFreshValues(std::make_index_sequence<behaviorTypeCount>{});
    return freshValues[static_cast<std::size_t>(behaviorTypeId(kind))];
}

std::optional<KeyStroke> firstKey(const Behavior& behavior) {
    return std::visit(
        Overloaded{
            []<BehaviorType K>(const KeyBehavior<K>& b) -> std::optional<KeyStroke> { return b.key; },
            [](const LayerTapBehavior& b) -> std::optional<KeyStroke> { return b.key; },
            [](const ModTapBehavior& b) -> std::optional<KeyStroke> { return b.holdKey; },
            [](const auto&) -> std::optional<KeyStroke> { return std::nullopt; },
        },
        behavior.value());
}

std::optional<KeyStroke> secondKey(const Behavior& behavior) {
    if (const auto* modTap = behavior.as<ModTapBehavior>()) {
        return modTap->tapKey;
    }
    return std::nullopt;
}

} // namespace ruzedor::model
