/*
 * Turns text into key presses by looking up each UTF-16 unit, so a character outside the basic
 * plane is looked up as its two surrogate halves.
 */
#include "config/key_presses_from_text.h"

#include "model/behavior_codec.h"
#include "model/typed_char_table.h"

namespace ruzedor::config {

std::vector<model::Behavior> keyPressesFromText(const QString& text, model::AppKeyboardLanguage language) {
    std::vector<model::Behavior> presses;
    for (const QChar unit : text) {
        const auto value = model::asciiKeyFor(unit.unicode(), language);
        if (value)
            presses.emplace_back(model::KeyPressBehavior{model::decodeKeyParameter(*value)});
    }
    return presses;
}

} // namespace ruzedor::config
