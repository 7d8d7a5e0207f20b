#pragma once

#include "model/app_keyboard_types.h"
#include "model/behavior.h"

#include <QString>
#include <vector>

namespace ruzedor::config {

// One key-press behavior per character of `text` that the typed-character table of `language`
// holds, in order; other characters are skipped.
std::vector<model::Behavior> keyPressesFromText(const QString& text, model::AppKeyboardLanguage language);

} // namespace ruzedor::config
