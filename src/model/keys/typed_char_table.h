#pragma once

#include "model/keys/app_keyboard_types.h"

#include <cstdint>
#include <map>
#include <optional>

namespace ruzedor::model {

// Maps a typed character code to the key value (usage | modifier bits << 24) that produces it
// on a US or a JIS host keyboard. Holds the line feed and the printable characters 32-126.
using TypedCharTable = std::map<int, std::uint32_t>;

const TypedCharTable& typedCharTableFor(model::AppKeyboardLanguage language);

// The key value for a character code; none for characters the table lacks.
std::optional<std::uint32_t> asciiKeyFor(int characterCode, model::AppKeyboardLanguage language);

} // namespace ruzedor::model
