#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/behavior_type.h"

#include <functional>
#include <optional>
#include <vector>

namespace ruzedor::model {

struct KeyboardFeatures;

// Answers for a kind id whether the keyboard's firmware supports that kind.
using BehaviorSupportPredicate = std::function<bool(int kindId)>;

// True when a parameter lies outside what the keyboard accepts: a key usage missing from the
// base key table, a layer or macro outside 0-7, a bluetooth profile outside 0-4, a macro time
// outside 0-10000 ms. The limits are those of the built-in model.
bool hasParameterError(const Behavior& behavior);

// Which parameter of a behavior is out of range, for the texts that explain a repair or a refusal.
enum class ParameterFault { unknownKey, noSuchLayer, noSuchMacro, noSuchProfile, timeOutOfRange };

// The first fault hasParameterError finds, or nothing.
std::optional<ParameterFault> parameterFault(const Behavior& behavior);

// A key is in error when its usage is not in the base key table.
bool isKeyInError(const KeyStroke& key);

// False while a key the kind needs (its key, or mod-tap's hold and tap keys) names no key of the
// base key table: such a binding would do nothing, so the editor does not offer to apply it.
// Numbers out of range do not count here; they show a warning but may be applied.
bool hasRequiredParameters(const Behavior& behavior);

// All kinds in id order, without those the predicate rejects.
std::vector<BehaviorType> supportedKinds(const BehaviorSupportPredicate& isBehaviorSupported);
std::vector<BehaviorType> supportedKinds(const KeyboardFeatures& features);

// The features' support check as a predicate.
BehaviorSupportPredicate supportPredicateOf(const KeyboardFeatures& features);

} // namespace ruzedor::model
