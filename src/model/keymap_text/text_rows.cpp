/*
 * Derives from a model's layout which keymap slot each written position stands for, marking the
 * slots that keys occupy so that the rest can be listed as unplaced.
 */
#include "model/keymap_text/text_rows.h"

#include <algorithm>

namespace ruzedor::model {

TextRows textRows(const KeyboardModel& model) {
    const KeyboardLayout& layout = model.layoutConfig.layout;
    const int halfColumn = layout.matrix.cols / 2;
    TextRows result;
    std::vector<bool> placed(static_cast<std::size_t>(std::max(model.features.keyboardSpec.keymapLength, 0)));
    for (const KeyLayoutRow& row : layout.layout) {
        TextRow textRow;
        for (const KeyLayout& key : row.keys) {
            // Slots are numbered row by row: with 14 columns, row 2 and column 3 give 2 * 14 + 3 =
            // 31, and column 3 is below 7, so the key counts as left.
            const int index = key.pos.row * layout.matrix.cols + key.pos.col;
            textRow.indices.push_back(index);
            if (key.pos.col < halfColumn) {
                ++textRow.leftCount;
            }
            if (index >= 0 && static_cast<std::size_t>(index) < placed.size()) {
                placed[static_cast<std::size_t>(index)] = true;
            }
        }
        result.rows.push_back(std::move(textRow));
    }
    for (std::size_t index = 0; index < placed.size(); ++index) {
        if (!placed[index]) {
            result.unplaced.push_back(static_cast<int>(index));
        }
    }
    return result;
}

} // namespace ruzedor::model
