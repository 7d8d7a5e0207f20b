#pragma once

#include "model/behavior/behavior.h"
#include "model/keys/app_keyboard_types.h"

#include <QString>
#include <vector>

namespace ruzedor::model {

// One key-press behavior per character of `text` that the typed-character table of `language`
// holds, in order; other characters are skipped.
std::vector<Behavior> keyPressesFromText(const QString& text, AppKeyboardLanguage language);

} // namespace ruzedor::model
