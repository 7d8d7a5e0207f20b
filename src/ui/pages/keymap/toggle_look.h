#pragma once

class QAbstractButton;

namespace ruzedor::ui {

// Checkable buttons of the keymap page (layer, macro and category selectors) show their checked
// state with the accent fill of primary buttons; this keeps that look in step with the state.
void followCheckedState(QAbstractButton* button);

} // namespace ruzedor::ui
