/*
 * Checks where keys are drawn in two layouts: that of the model with product code 1, and the
 * picker's. Pixel positions from keyPositions are compared with hand-worked numbers, and the
 * keymap indexes with the set or range that the matrix allows. Indexes run row by row, so in the
 * model's 18-column matrix index 70 is row 3, column 16. A last test maps keycap outlines into a
 * box that runs from -1 to 1 on both axes.
 */
#include "model/keyboard/key_placements.h"
#include "model/keyboard/keyboard_layout_data.h"
#include "model/keyboard/keyboard_model_registry.h"

#include <gtest/gtest.h>
#include <set>

namespace ruzedor::model {
namespace {

// Returns a reference into keys, so the vector must outlive the result. A missing index throws,
// which GoogleTest reports as a failure of that test, instead of dereferencing end().
const PlacedKey& placedAt(const std::vector<PlacedKey>& keys, int keymapIndex) {
    const auto found = std::find_if(keys.begin(), keys.end(), [keymapIndex](const PlacedKey& key) {
        return key.keymapIndex == keymapIndex;
    });
    if (found == keys.end()) {
        throw std::out_of_range("no key with index " + std::to_string(keymapIndex));
    }
    return *found;
}

class ModelLayoutGeometry : public testing::Test {
protected:
    const LayoutConfig& config = modelByProductCode(1).layoutConfig;
    // Initialised from config, so it has to stay declared after it.
    const std::vector<PlacedKey> keys = keyPositions(config.layout, config.keycapShape);
    static constexpr double step = 46; // 45-pixel unit plus the 1-pixel gap
};

TEST_F(ModelLayoutGeometry, DrawnKeysAreTheLaidOutOnesOfTheLargerMatrix) {
    const std::vector<int> drawn = drawnKeymapIndices(config.layout);
    EXPECT_EQ(drawn.size(), keys.size());
    EXPECT_LT(drawn.size(), static_cast<std::size_t>(config.layout.matrix.rows * config.layout.matrix.cols));
    // The binary_search below needs ascending indexes to give a meaningful answer.
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
    for (const PlacedKey& key : keys) {
        EXPECT_TRUE(std::binary_search(drawn.begin(), drawn.end(), key.keymapIndex)) << key.keymapIndex;
    }
}

TEST_F(ModelLayoutGeometry, SecondKeyStartsAfterOneStepAndItsGap) {
    // 92 is 2 * 46: the first key takes one step, and an empty space of one step follows it.
    EXPECT_DOUBLE_EQ(placedAt(keys, 1).left, 92);
    EXPECT_DOUBLE_EQ(placedAt(keys, 1).top, 0);
}

TEST_F(ModelLayoutGeometry, SecondRowStartsHalfAStepLower) {
    // Index 18 is row 1, column 0, and 69 is 1.5 * 46.
    EXPECT_DOUBLE_EQ(placedAt(keys, 18).top, 69);
    EXPECT_DOUBLE_EQ(placedAt(keys, 18).left, 0);
}

TEST_F(ModelLayoutGeometry, WideKeyIsDrawnWithoutTheGap) {
    const PlacedKey& wide = placedAt(keys, 36); // 2,0 is 1.5 units wide
    // The cap is 1.5 * 45 = 67.5 wide, but the next key starts 1.5 * 46 = 69 further on; the 1.5
    // pixels between them are the gap.
    EXPECT_DOUBLE_EQ(wide.shape.boxSize().width(), 67.5);
    EXPECT_DOUBLE_EQ(placedAt(keys, 37).left - wide.left, 69);
}

TEST_F(ModelLayoutGeometry, TallEnterKeyIsLShapedInTheThirdRow) {
    const PlacedKey& enter = placedAt(keys, 70); // matrix 3,16
    // The key belongs to matrix row 3 but is drawn level with row 2 and reaches down over two
    // units, 2 * 45 = 90.
    EXPECT_DOUBLE_EQ(enter.top, placedAt(keys, 36).top);
    EXPECT_EQ(enter.shape.boxSize(), QSizeF(67.5, 90));
    EXPECT_EQ(enter.shape.outline, std::optional(lShapedOutline()));
    const PlacedKey& next = placedAt(keys, 52); // matrix 2,16
    EXPECT_DOUBLE_EQ(next.left - (enter.left + 1.5 * step), 0.25 * step);
    EXPECT_DOUBLE_EQ(next.top, enter.top);
}

TEST_F(ModelLayoutGeometry, ShiftedKeysMoveDownAlone) {
    const PlacedKey& last = placedAt(keys, 106); // matrix 5,16
    // Index 90 is row 5, column 0, four steps below row 1: 69 + 184 = 253. The shifted key then
    // lands at 253 + 11.5 = 264.5.
    const double bottomRowTop = placedAt(keys, 90).top;
    EXPECT_DOUBLE_EQ(last.top, bottomRowTop + 0.25 * step);
    EXPECT_DOUBLE_EQ(bottomRowTop, 69 + 4 * step);
}

TEST(LayoutData, ModelLayoutDrawsEveryMatrixPositionButTheUnusedOnes) {
    const std::set<int> unused{5,  6,  7,  8,  17, 25, 26, 42, 43, 44, 53,
                               60, 61, 62, 78, 79, 80, 89, 96, 97, 98, 107};
    const std::vector<PlacedKey> keys = keyPositions(modelLayout(), KeycapShape{.unitSize = {10, 10}});
    std::set<int> drawn;
    for (const PlacedKey& key : keys) {
        EXPECT_TRUE(drawn.insert(key.keymapIndex).second) << "drawn twice: " << key.keymapIndex;
    }
    // Not-equal on two booleans is an exclusive or, so each index must be in exactly one of the
    // two sets. That accounts for 108 - 22 = 86 keys, and the size check below then leaves no room
    // for an index outside the matrix.
    for (int index = 0; index < 108; ++index) {
        EXPECT_NE(drawn.contains(index), unused.contains(index)) << index;
    }
    EXPECT_EQ(keys.size(), 86U);
}

TEST(LayoutData, PickerLayoutHasDistinctIndexesInsideItsMatrix) {
    const std::vector<PlacedKey> keys = keyPositions(pickerLayout(), pickerKeycapShape());
    std::set<int> drawn;
    for (const PlacedKey& key : keys) {
        EXPECT_TRUE(drawn.insert(key.keymapIndex).second) << "drawn twice: " << key.keymapIndex;
        EXPECT_LT(key.keymapIndex, 6 * 22);
        EXPECT_LE(key.left + key.shape.boxSize().width(), pickerViewSize().width());
        EXPECT_LE(key.top + key.shape.boxSize().height(), pickerViewSize().height());
    }
    EXPECT_EQ(keys.size(), 110U);
}

TEST(KeycapOutline, IsNormalisedIntoTheBox) {
    struct Case {
        const char* name;
        KeycapShape shape;
        std::vector<QPointF> expected;
    };
    // The L shape's inner corner lies at x = -2/3, one sixth of the box width from the left edge,
    // which is 0.25 of its 1.5 units; y = 0 is one of its two units down.
    const std::vector<Case> cases{
        {"Rectangle",
         KeycapShape{.unitSize = {45, 45}, .width = 2, .height = 1},
         {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
        {"LShape",
         KeycapShape{.unitSize = {45, 45}, .width = 1.5, .height = 2, .outline = lShapedOutline()},
         {{-1, -1}, {1, -1}, {1, 1}, {-2.0 / 3, 1}, {-2.0 / 3, 0}, {-1, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<QPointF> points = normalizedOutline(c.shape);
        // Stops the test here, because the loop uses the same i for both lists.
        ASSERT_EQ(points.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x(), c.expected[i].x(), 1e-9) << c.name << " point " << i;
            EXPECT_NEAR(points[i].y(), c.expected[i].y(), 1e-9) << c.name << " point " << i;
        }
    }
}

} // namespace
} // namespace ruzedor::model
