#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/behavior_raw.h"
#include "model/keys/key_stroke.h"

#include <cstdint>
#include <vector>

namespace ruzedor::model {

// The typed value of a stored binding. Unknown kinds and unknown sub-command ids give
// UndefinedBehavior; the reserved byte is not kept.
Behavior behaviorFromRaw(const BehaviorRaw& raw);

// The stored form of a behavior; the reserved byte is always 0.
BehaviorRaw toRaw(const Behavior& behavior);

// A key parameter as a KeyStroke. A usage missing from the base key table is logged as an
// error and gives the key (0, 0).
KeyStroke decodeKeyParameter(std::uint32_t value);

// The usages of a stored binding's key parameters that the base key table lacks, as they were
// stored (the decoded behavior holds the key (0, 0) in their place); empty when every key is known.
std::vector<std::uint32_t> unknownKeyUsages(const BehaviorRaw& raw);

} // namespace ruzedor::model
