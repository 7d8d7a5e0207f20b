#pragma once

#include "model/keyboard/keyboard_model.h"
#include "model/keyboard/keymap_spec_info.h"

#include <QString>
#include <vector>

namespace ruzedor::model {

// The built-in, read-only table of supported keyboard models (one entry).
const std::vector<KeyboardModel>& keyboardModels();

// The first model whose product code id equals `code`. Throws KeyboardException
// unknownKeyboardModel with the code in decimal as detail when there is none.
const KeyboardModel& modelByProductCode(int code);

// True when some model has this USB product id.
bool isSupportedProductId(int pid);

// The model's name ("ZORADAV_ID"); fails like modelByProductCode.
QString modelName(int code);

// Throws KeyboardException unknownKeyboardSpec unless the connected keyboard reports the matrix
// and storage numbers of the supported model.
void checkKeyboardSpec(const KeymapSpecInfo& info);

} // namespace ruzedor::model
