#pragma once

#include "model/keymap_text/binding_text.h"

#include <span>
#include <vector>

namespace ruzedor::model {

// The words of one line of a keymap text: split at white space, a double-quoted text with its
// quotes as one word, everything from a # outside quotes left out as a comment. Throws
// KeymapLineError for a quote left open.
std::vector<TextWord> lineWords(QStringView line);

// The bindings among words: each starts at a word beginning with '&' and takes the words up to
// the next one. Throws KeymapLineError when the first word is no binding.
std::vector<std::span<const TextWord>> bindingGroups(std::span<const TextWord> words);

} // namespace ruzedor::model
