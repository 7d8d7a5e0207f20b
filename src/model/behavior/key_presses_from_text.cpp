/*
 * Turns text into key strokes by looking up each character in the layout's typed-character table
 * and decoding the stored key parameter. Whole texts collect what cannot be typed, while the
 * single-character lookup returns nothing for it.
 */
#include "model/behavior/key_presses_from_text.h"

#include "model/behavior/behavior_codec.h"
#include "model/keys/host_layout_tables.h"

namespace ruzedor::model {

TextKeyPresses textKeyPresses(const QString& text, const HostLayout& layout) {
    const TypedCharTable& table = typedCharTableFor(layout);
    TextKeyPresses result;
    result.layoutName = layout.name();
    // Works on code points, so a character stored as a surrogate pair in the QString is looked up
    // and reported as one.
    for (const char32_t character : text.toUcs4()) {
        const auto found = table.find(static_cast<int>(character));
        if (found != table.end()) {
            result.presses.emplace_back(KeyPressBehavior{decodeKeyParameter(found->second)});
            continue;
        }
        const QString shown = QString::fromUcs4(&character, 1);
        // Keeps each missing character once: if "x" and "y" are missing, "xyx" yields "xy".
        if (!result.untypable.contains(shown)) {
            result.untypable += shown;
        }
    }
    return result;
}

std::optional<KeyStroke> keyTypingCharacter(const QString& text, const HostLayout& layout) {
    const QList<uint> characters = text.toUcs4();
    // Counts code points too, so empty text and longer text are both turned away before front() is
    // read.
    if (characters.size() != 1) {
        return std::nullopt;
    }
    const TypedCharTable& table = typedCharTableFor(layout);
    const auto found = table.find(static_cast<int>(characters.front()));
    return found == table.end() ? std::nullopt : std::optional(decodeKeyParameter(found->second));
}

// Drops the list of untypable characters, so callers who must report them need textKeyPresses.
std::vector<Behavior> keyPressesFromText(const QString& text, AppKeyboardLanguage language) {
    return textKeyPresses(text, HostLayout::builtinLayout(language)).presses;
}

} // namespace ruzedor::model
