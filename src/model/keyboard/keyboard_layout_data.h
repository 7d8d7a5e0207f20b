#pragma once

#include "model/keyboard/keyboard_layout.h"

#include <QSizeF>

namespace ruzedor::model {

// The split keyboard's own layout: matrix 6 x 18, 86 drawn keys.
const KeyboardLayout& modelLayout();

// The full-size ISO keyboard the key palette draws: matrix 6 x 22, 110 keys; a key's keymap index
// selects its entry of the ISO/JIS key list.
const KeyboardLayout& pickerLayout();

// The L-shaped outline of the tall enter key, in key units (both layouts use it).
const std::vector<QPointF>& lShapedOutline();

// The palette view: its pixel size and key-cap shape (no padding).
QSizeF pickerViewSize();
KeycapShape pickerKeycapShape();

} // namespace ruzedor::model
