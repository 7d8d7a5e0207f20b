#pragma once

#include "model/keyboard/keyboard_model.h"
#include "model/keymap_text/keymap_document.h"

#include <QString>

namespace ruzedor::model {

// Extension of keymap text files, without the dot.
inline constexpr const char* keymapTextExtension = "keymap";

// The keymap text of a document for a keyboard of `model`: a header, one block per layer whose
// lines are the keyboard's rows with both halves side by side and the columns aligned, one block
// per macro, and the device settings in seconds as the Device page shows them (milliseconds
// when a value is no whole second). Parsing the text gives the document back. Every layer must
// have the model's keymap length; throws std::invalid_argument otherwise.
QString writeKeymapText(const KeymapDocument& document, const KeyboardModel& model);

} // namespace ruzedor::model
