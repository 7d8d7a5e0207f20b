#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/behavior_type.h"

#include <QString>

namespace ruzedor::model {

// The description of a behavior's kind, in the current language where the kind has a
// localized one; empty for undefined, backlight, extPower and rgbUnderglow.
QString helpText(BehaviorType kind);
QString helpText(const Behavior& behavior);

} // namespace ruzedor::model
