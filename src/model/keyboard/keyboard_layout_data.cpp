/*
 * Builds two fixed key layouts, the keyboard's own and the palette's, as tables of rows. Each row
 * is chained on a RowBuilder, whose key and run turn K entries into KeyLayout values, and build
 * hands over the finished row. Gaps are relative to the previous key, so changing a width or gap
 * moves the keys after it in that row. The accessors build their table on first use and return the
 * same object from then on.
 */
#include "model/keyboard/keyboard_layout_data.h"

namespace ruzedor::model {

namespace {

// Parameters of one key in the order the layout tables use them; defaults are a 1x1 key
// without gap or shift.
struct K {
    // The matrix position need not match the row a key is listed in: 3,16 stands in the third
    // drawn row of the model layout.
    int row;
    int col;
    double gap = 0;
    double w = 1;
    double h = 1;
    double shift = 0;
    bool lShaped = false;
};

KeyLayout makeKey(const K& k) {
    KeyLayout key{.pos = {k.row, k.col}, .x = k.gap, .y = k.shift, .w = k.w, .h = k.h};
    if (k.lShaped) {
        // Copies the shared outline. w and h are not derived from it, so the entry must also give
        // its bounds, 1.5 x 2.
        key.polygon = lShapedOutline();
    }
    return key;
}

// Builds a row from key groups: single keys and runs of gap-less 1x1 keys.
class RowBuilder {
public:
    explicit RowBuilder(double rowY = 0) { row_.y = rowY; }

    RowBuilder& key(const K& k) {
        row_.keys.push_back(makeKey(k));
        return *this;
    }
    // Keys row,firstCol ... row,lastCol, all 1x1 without gaps.
    RowBuilder& run(int row, int firstCol, int lastCol) {
        // Both bounds are inclusive: run(0, 2, 4) appends columns 2, 3 and 4. A last column below
        // the first appends nothing.
        for (int col = firstCol; col <= lastCol; ++col) {
            key({row, col});
        }
        return *this;
    }
    // Returns a copy, which outlives the temporary builder the chain runs on.
    KeyLayoutRow build() const { return row_; }

private:
    KeyLayoutRow row_;
};

// The gap of 1.5 before 3,17 spans the lower 1.25 units of the tall key 3,16, listed one row
// earlier, plus 0.25, so 2,16 and 3,17 both start at 16.25 units. Keys 4,16 and 5,14 to 5,16 share
// the shift of 0.25, and 4,16 and 5,15 both start at 15.5, one above the other.
KeyboardLayout buildModelLayout() {
    return KeyboardLayout{
        .matrix = {6, 18},
        .layout =
            {
                RowBuilder()
                    .key({0, 0})
                    .key({0, 1, 1})
                    .run(0, 2, 4)
                    .key({0, 9, 1.5})
                    .run(0, 10, 12)
                    .key({0, 13, 0.5})
                    .run(0, 14, 16)
                    .build(),
                RowBuilder(0.5).run(1, 0, 6).key({1, 9, 1}).run(1, 10, 16).key({1, 17, 0.25}).build(),
                RowBuilder()
                    .key({2, 0, 0, 1.5})
                    .run(2, 1, 5)
                    .key({2, 9, 1})
                    .run(2, 10, 15)
                    .key({3, 16, 0, 1.5, 2, 0, true})
                    .key({2, 16, 0.25})
                    .build(),
                RowBuilder()
                    .key({3, 0, 0, 1.75})
                    .run(3, 1, 5)
                    .key({3, 9, 1})
                    .run(3, 10, 15)
                    .key({3, 17, 1.5})
                    .build(),
                RowBuilder()
                    .key({4, 0, 0, 2.25})
                    .run(4, 1, 5)
                    .key({4, 9, 1})
                    .run(4, 10, 15)
                    .key({4, 16, 0.25, 1, 1, 0.25})
                    .build(),
                RowBuilder()
                    .key({5, 0, 0, 1.25})
                    .key({5, 1})
                    .key({5, 2, 0, 1.25})
                    .run(5, 3, 4)
                    .key({5, 5, 0, 1.25})
                    .key({5, 9, 1.75, 1.25})
                    .key({5, 10})
                    .key({5, 11, 0, 1.25})
                    .key({5, 12})
                    .key({5, 13, 0, 1.25})
                    .key({5, 14, 0.25, 1, 1, 0.25})
                    .key({5, 15, 0, 1, 1, 0.25})
                    .key({5, 16, 0, 1, 1, 0.25})
                    .build(),
            },
    };
}

// The tall keys 2,13, 2,20 and 4,17 reach into the next row, which has to leave their space free.
// The gap of 5.25 before 3,13 is 1.25 for the lower part of 2,13, then 0.5, three keys and 0.5, so
// 3,13 starts at 19 units, right under 2,17.
KeyboardLayout buildPickerLayout() {
    return KeyboardLayout{
        .matrix = {6, 22},
        .layout =
            {
                RowBuilder()
                    .key({0, 0})
                    .key({0, 1, 1})
                    .run(0, 2, 4)
                    .key({0, 5, 0.5})
                    .run(0, 6, 8)
                    .key({0, 9, 0.5})
                    .run(0, 10, 12)
                    .key({0, 13, 0.5})
                    .run(0, 14, 15)
                    .build(),
                RowBuilder(0.5)
                    .run(1, 0, 14)
                    .key({1, 15, 0.5})
                    .run(1, 16, 17)
                    .key({1, 18, 0.5})
                    .run(1, 19, 21)
                    .build(),
                RowBuilder()
                    .key({2, 0, 0, 1.5})
                    .run(2, 1, 12)
                    .key({2, 13, 0, 1.5, 2, 0, true})
                    .key({2, 14, 0.5})
                    .run(2, 15, 16)
                    .key({2, 17, 0.5})
                    .run(2, 18, 19)
                    .key({2, 20, 0, 1, 2})
                    .build(),
                RowBuilder().key({3, 0, 0, 1.75}).run(3, 1, 12).key({3, 13, 5.25}).run(3, 14, 15).build(),
                // The ISO key beside Left Shift has the row's spare matrix position 4,18.
                RowBuilder()
                    .key({4, 0, 0, 1.25})
                    .key({4, 18})
                    .run(4, 1, 11)
                    .key({4, 12, 0, 1.75})
                    .key({4, 13, 1.5})
                    .key({4, 14, 1.5})
                    .run(4, 15, 16)
                    .key({4, 17, 0, 1, 2})
                    .build(),
                RowBuilder()
                    .key({5, 0, 0, 1.25})
                    .key({5, 1})
                    .key({5, 2, 0, 1.25})
                    .key({5, 3, 0, 1.25})
                    .key({5, 4, 0, 3})
                    .key({5, 5, 0, 1.25})
                    .key({5, 6, 0, 1.25})
                    .key({5, 7, 0, 1.25})
                    .key({5, 8, 0, 1.25})
                    .key({5, 9})
                    .key({5, 10, 0, 1.25})
                    .key({5, 11, 0.5})
                    .run(5, 12, 13)
                    .key({5, 14, 0.5, 2})
                    .key({5, 15})
                    .build(),
            },
    };
}

} // namespace

const std::vector<QPointF>& lShapedOutline() {
    // Corners go round the shape in order, and the last one joins the first. The notch at the
    // lower left makes the upper unit 1.5 wide and the lower one 1.25.
    static const std::vector<QPointF> outline{{0, 0}, {1.5, 0}, {1.5, 2}, {0.25, 2}, {0.25, 1}, {0, 1}};
    return outline;
}

const KeyboardLayout& modelLayout() {
    static const KeyboardLayout layout = buildModelLayout();
    return layout;
}

const KeyboardLayout& pickerLayout() {
    static const KeyboardLayout layout = buildPickerLayout();
    return layout;
}

QSizeF pickerViewSize() {
    // At 40 pixels a unit, the widest row of 23 units takes 920 and the height of 6.5 units takes
    // 260, which leaves 10 pixels each way beyond the bare units.
    return {930, 270};
}

KeycapShape pickerKeycapShape() {
    return KeycapShape{
        .unitSize = {40, 40}, .width = 1, .height = 1, .fraction = 0.1, .outline = std::nullopt};
}

} // namespace ruzedor::model
