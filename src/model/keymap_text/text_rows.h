#pragma once

#include "model/keyboard/keyboard_model.h"

#include <vector>

namespace ruzedor::model {

// One physical row of keys as a keymap text writes it: keymap indices left to right, the first
// `leftCount` on the left half.
struct TextRow {
    std::vector<int> indices;
    std::size_t leftCount = 0;
};

// The rows a layer of this model is written in, following its picture: one per row of the
// layout, halves split at the middle of the key matrix. `unplaced` holds the keymap slots no key
// sits on, ascending; they are written only when one of them holds something.
struct TextRows {
    std::vector<TextRow> rows;
    std::vector<int> unplaced;
};

TextRows textRows(const KeyboardModel& model);

} // namespace ruzedor::model
