/*
 * Decides whether a binding's parameters are usable and which behavior kinds a keyboard offers.
 * Keys are looked up by usage in the base key table and numbers are compared with the limits
 * below; both checks just return an answer, without logging or throwing. The kind lists come from
 * one loop filtered by a support predicate, which can be built from a model's features.
 */
#include "model/behavior_checks.h"

#include "model/behavior_overloaded.h"
#include "model/hid_key_table.h"
#include "model/keyboard_model.h"

namespace ruzedor::model {

namespace {

// Highest valid values, with zero as the lowest: layer 7 passes, 8 and -1 do not.
constexpr std::int64_t maxLayer = 7;
constexpr std::int64_t maxMacro = 7;
constexpr std::int64_t maxProfile = 4;
constexpr std::int64_t maxMacroMilliseconds = 10000;

bool outside(std::int64_t value, std::int64_t max) {
    return value < 0 || value > max;
}

} // namespace

bool isKeyInError(const KeyStroke& key) {
    return !baseKeyTable().contains(usageOf(key.key));
}

// Looks only at keys: a behavior without keys passes, and layer, macro or profile numbers are left
// to hasParameterError.
bool hasRequiredParameters(const Behavior& behavior) {
    for (const std::optional<KeyStroke>& key : {firstKey(behavior), secondKey(behavior)}) {
        if (key && isKeyInError(*key)) {
            return false;
        }
    }
    return true;
}

// A behavior type without its own overload falls to the last one and has no parameter error.
bool hasParameterError(const Behavior& behavior) {
    return std::visit(
        Overloaded{
            []<BehaviorType K>(const KeyBehavior<K>& b) { return isKeyInError(b.key); },
            [](const ModTapBehavior& b) { return isKeyInError(b.holdKey) || isKeyInError(b.tapKey); },
            [](const LayerTapBehavior& b) { return outside(b.layer, maxLayer) || isKeyInError(b.key); },
            []<BehaviorType K>(const LayerBehavior<K>& b) { return outside(b.layer, maxLayer); },
            [](const MacroBehavior& b) { return outside(b.index, maxMacro); },
            [](const BluetoothBehavior& b) {
                // The profile is range-checked only for commands that take one; otherwise its
                // value is ignored.
                return takesProfile(b.command) && outside(b.profile, maxProfile);
            },
            []<BehaviorType K>(const MacroTimeBehavior<K>& b) {
                return outside(b.milliseconds, maxMacroMilliseconds);
            },
            [](const auto&) { return false; },
        },
        behavior.value());
}

std::vector<BehaviorType> supportedKinds(const BehaviorSupportPredicate& isBehaviorSupported) {
    std::vector<BehaviorType> kinds;
    for (BehaviorType kind : allBehaviorTypes()) {
        if (isBehaviorSupported(behaviorTypeId(kind))) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

std::vector<BehaviorType> supportedKinds(const KeyboardFeatures& features) {
    return supportedKinds(supportPredicateOf(features));
}

// Captures a copy of the features, so the predicate stays usable after the argument is gone.
BehaviorSupportPredicate supportPredicateOf(const KeyboardFeatures& features) {
    return [features](int kindId) { return features.isBehaviorSupported(kindId); };
}

} // namespace ruzedor::model
