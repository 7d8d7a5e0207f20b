#pragma once

#include "model/behavior/behavior.h"

#include <QString>

namespace ruzedor::model {

// Texts that are English in every language: the short label ("kp key:458756, mods:0x2", also
// the printed form of a behavior) and the compact caption drawn on a key cap ("lt(3)").

QString shortLabel(const Behavior& behavior);
QString listLabel(const Behavior& behavior);

} // namespace ruzedor::model
