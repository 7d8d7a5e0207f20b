#include "model/behavior/key_presses_from_text.h"

#include "model/behavior/behavior_codec.h"
#include "model/keys/typed_char_table.h"

namespace ruzedor::model {

std::vector<Behavior> keyPressesFromText(const QString& text, AppKeyboardLanguage language) {
    std::vector<Behavior> presses;
    for (const QChar unit : text) {
        const auto value = asciiKeyFor(unit.unicode(), language);
        if (value)
            presses.emplace_back(KeyPressBehavior{decodeKeyParameter(*value)});
    }
    return presses;
}

} // namespace ruzedor::model
