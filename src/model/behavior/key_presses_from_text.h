#pragma once

#include "model/behavior/behavior.h"
#include "model/keys/app_keyboard_types.h"
#include "model/keys/host_layout.h"
#include "model/keys/key_stroke.h"

#include <optional>
#include <QString>
#include <vector>

namespace ruzedor::model {

// Typed text as key presses on a host layout.
struct TextKeyPresses {
    // One key press per character the layout types, in order.
    std::vector<Behavior> presses;
    // The characters the layout cannot type with one key press, each once, in order of appearance.
    QString untypable;
    // The layout they were typed on, by its xkb name ("de").
    QString layoutName;
};

TextKeyPresses textKeyPresses(const QString& text, const HostLayout& layout);

// The key and modifiers that type one character on the layout (on German, "@" is Right Alt + Q);
// nothing when `text` is not a single character the layout types.
std::optional<KeyStroke> keyTypingCharacter(const QString& text, const HostLayout& layout);

// One key-press behavior per character of `text` that the typed-character table of `language`
// holds, in order; other characters are skipped.
std::vector<Behavior> keyPressesFromText(const QString& text, AppKeyboardLanguage language);

} // namespace ruzedor::model
