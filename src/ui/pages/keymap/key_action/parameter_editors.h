#pragma once

#include "model/behavior/behavior.h"

#include <functional>

class QWidget;

namespace ruzedor::ui {

class KeyLegends;

// An edit of the dialog's behavior, as a function of the behavior it applies to.
using BehaviorChange = std::function<model::Behavior(const model::Behavior&)>;
using ApplyChange = std::function<void(const BehaviorChange&)>;

// The parameter editors of the behavior's kind in one column, or null for a kind without
// parameters. Every control hands its edit to `apply`.
QWidget* buildParameterEditors(const model::Behavior& behavior, const KeyLegends& legends,
                               const ApplyChange& apply, QWidget* parent);

// What decides the editors' layout and starting values: they are rebuilt only when this changes,
// so a control is never replaced while the user works it.
int parameterEditorsShape(const model::Behavior& behavior);

} // namespace ruzedor::ui
