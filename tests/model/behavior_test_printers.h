/*
 * Each PrintTo overload writes a value's own toString() text to the stream, with the kind name in
 * front for a behavior. GoogleTest finds them by argument-dependent lookup, so they belong in the
 * values' namespace.
 */
#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/behavior_raw.h"
#include "model/keys/key_stroke.h"

#include <ostream>

// Readable GoogleTest failure messages for the behavior values.
namespace ruzedor::model {

inline void PrintTo(const Behavior& behavior, std::ostream* os) {
    *os << behaviorTypePrintedName(behavior.type()).toStdString() << " [" << behavior.toString().toStdString()
        << "]";
}

inline void PrintTo(const KeyStroke& key, std::ostream* os) {
    *os << key.toString().toStdString();
}

inline void PrintTo(const BehaviorRaw& raw, std::ostream* os) {
    *os << raw.toString().toStdString();
}

} // namespace ruzedor::model
