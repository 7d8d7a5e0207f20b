/*
 * Judges a behavior's parameters and filters the kinds a keyboard supports. parameterFault() holds
 * the full set of rules, and hasParameterError() only asks whether it found something.
 * hasRequiredParameters() is a narrower test that looks at keys alone. For the kinds, a keyboard's
 * features are wrapped in a predicate, which then filters the complete list.
 */
#include "model/behavior/behavior_checks.h"

#include "model/behavior/behavior_overloaded.h"
#include "model/keyboard/keyboard_model.h"
#include "model/keys/hid_key_table.h"

namespace ruzedor::model {

namespace {

// Inclusive upper limits; outside() adds the lower limit 0. Layer 7 passes, layer 8 does not.
constexpr std::int64_t maxLayer = 7;
constexpr std::int64_t maxMacro = 7;
constexpr std::int64_t maxProfile = 4;
constexpr std::int64_t maxMacroMilliseconds = 10000;

bool outside(std::int64_t value, std::int64_t max) {
    return value < 0 || value > max;
}

} // namespace

// Only key.key is looked up; nothing else in the stroke can put it in error.
bool isKeyInError(const KeyStroke& key) {
    return !baseKeyTable().contains(usageOf(key.key));
}

// Kinds without a key pass, as both lookups give nothing. A layerTap with layer 9 and a known key
// also passes here, though parameterFault() reports noSuchLayer for it.
bool hasRequiredParameters(const Behavior& behavior) {
    for (const std::optional<KeyStroke>& key : {firstKey(behavior), secondKey(behavior)}) {
        if (key && isKeyInError(*key)) {
            return false;
        }
    }
    return true;
}

bool hasParameterError(const Behavior& behavior) {
    return parameterFault(behavior).has_value();
}

std::optional<ParameterFault> parameterFault(const Behavior& behavior) {
    using Fault = std::optional<ParameterFault>;
    const auto keyFault = [](const KeyStroke& key) {
        return isKeyInError(key) ? Fault(ParameterFault::unknownKey) : std::nullopt;
    };
    const auto rangeFault = [](std::int64_t value, std::int64_t max, ParameterFault fault) {
        return outside(value, max) ? Fault(fault) : std::nullopt;
    };
    // The typed handlers win over the generic one at the end, which reports no fault. A new kind
    // with parameters therefore compiles without a handler of its own but goes unchecked.
    return std::visit(Overloaded{
                          [&]<BehaviorType K>(const KeyBehavior<K>& b) { return keyFault(b.key); },
                          [&](const ModTapBehavior& b) {
                              // Hold before tap: when both keys are unknown, one fault is
                              // reported.
                              const Fault hold = keyFault(b.holdKey);
                              return hold ? hold : keyFault(b.tapKey);
                          },
                          [&](const LayerTapBehavior& b) {
                              // The layer is judged first, so layer 9 with an unknown key gives
                              // noSuchLayer, not unknownKey.
                              const Fault layer = rangeFault(b.layer, maxLayer, ParameterFault::noSuchLayer);
                              return layer ? layer : keyFault(b.key);
                          },
                          [&]<BehaviorType K>(const LayerBehavior<K>& b) {
                              return rangeFault(b.layer, maxLayer, ParameterFault::noSuchLayer);
                          },
                          [&](const MacroBehavior& b) {
                              return rangeFault(b.index, maxMacro, ParameterFault::noSuchMacro);
                          },
                          [&](const BluetoothBehavior& b) {
                              // A profile is judged only when the command uses it: select with
                              // profile 5 is a fault, clear with profile 5 is not.
                              return takesProfile(b.command)
                                         ? rangeFault(b.profile, maxProfile, ParameterFault::noSuchProfile)
                                         : std::nullopt;
                          },
                          [&]<BehaviorType K>(const MacroTimeBehavior<K>& b) {
                              return rangeFault(b.milliseconds, maxMacroMilliseconds,
                                                ParameterFault::timeOutOfRange);
                          },
                          [](const auto&) -> Fault { return std::nullopt; },
                      },
                      behavior.value());
}

std::vector<BehaviorType> supportedKinds(const BehaviorSupportPredicate& isBehaviorSupported) {
    std::vector<BehaviorType> kinds;
    // Filtering keeps the order of allBehaviorTypes().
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

BehaviorSupportPredicate supportPredicateOf(const KeyboardFeatures& features) {
    // Captures a copy of the features, so the predicate may outlive the argument.
    return [features](int kindId) { return features.isBehaviorSupported(kindId); };
}

} // namespace ruzedor::model
