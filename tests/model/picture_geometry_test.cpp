// Pictures place, hit-test and walk their keys only through this geometry, so a wrong step or a
// wrong hit on the L-shaped key would put clicks and drops on the wrong binding.
#include "model/keyboard/keyboard_layout_data.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keyboard/picture_geometry.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

// Keymap indices count through the matrix row by row with 18 columns, so row 3, column 16 gives 3
// * 18 + 16 = 70.
constexpr int lShapedEnter = 70; // matrix 3,16

// A fresh fixture is built for each test, so no geometry carries over. Members initialise in
// declaration order, and geometry reads config, so config has to stay first.
class LayerPictureGeometry : public testing::Test {
protected:
    const LayoutConfig& config = modelByProductCode(1).layoutConfig;
    PictureGeometry geometry{config.layout, config.keycapShape, config.padding};

    // Two numberings meet here: a keymap index names a matrix position, a slot is a place in
    // geometry.keys(). slotOf translates and gives -1 where the matrix has no key.
    const PictureKey& key(int keymapIndex) const {
        const int slot = geometry.slotOf(keymapIndex);
        // The ASSERT macros cannot be used in a function that returns a value, so this check does
        // not stop the test. After a -1 the cast yields a huge number and at() throws instead of
        // reading outside the list.
        EXPECT_GE(slot, 0) << "no key with index " << keymapIndex;
        return geometry.keys().at(static_cast<std::size_t>(slot));
    }
};

TEST_F(LayerPictureGeometry, PlacesKeysByUnitStepAndInnerMargin) {
    // Step 46 (unit 45 plus gap 1), inner margin 10.
    EXPECT_DOUBLE_EQ(key(1).box.left(), 10 + 92);
    // The number row lies one and a half steps below the top row: 1.5 * 46 = 69.
    EXPECT_DOUBLE_EQ(key(18).box.top(), 10 + 69);
    // A wide key scales the unit alone, 1.5 * 45 = 67.5, while the distance to the next key scales
    // the whole step, 1.5 * 46 = 69. The two must not be mixed up.
    EXPECT_DOUBLE_EQ(key(36).box.width(), 67.5);
    EXPECT_DOUBLE_EQ(key(37).box.left() - key(36).box.left(), 69);
}

TEST_F(LayerPictureGeometry, TallLShapedKeySitsInTheThirdRow) {
    const PictureKey& enter = key(lShapedEnter);
    EXPECT_DOUBLE_EQ(enter.box.top(), key(36).box.top());
    EXPECT_DOUBLE_EQ(enter.box.width(), 67.5);
    // Two units of 45 give 90; the gap between the two rows it spans is not added.
    EXPECT_DOUBLE_EQ(enter.box.height(), 90);
    EXPECT_EQ(enter.outline.size(), 6u);
}

// keyAt gives a single slot, so equality also shows that no other key claims this centre.
TEST_F(LayerPictureGeometry, EveryKeyCentreHitsThatKeyOnly) {
    for (std::size_t slot = 0; slot < geometry.keys().size(); ++slot) {
        const PictureKey& k = geometry.keys()[slot];
        // The L-shaped key's box centre lies in its body; every other key is a rectangle.
        EXPECT_EQ(geometry.keyAt(k.box.center()), static_cast<int>(slot)) << "index " << k.keymapIndex;
    }
}

TEST_F(LayerPictureGeometry, NotchOfTheLShapedKeyIsNotThatKey) {
    const QRectF box = key(lShapedEnter).box;
    // The point is 4.5 from the left edge and 67.5 down a box 90 high. It is inside the bounding
    // box but outside the outline, so a hit test that used only the box would fail here.
    const QPointF inNotch(box.left() + 0.1 * 45, box.top() + 1.5 * 45);
    const QPointF inLowerPart(box.left() + 0.9 * 45, box.top() + 1.5 * 45);
    EXPECT_NE(geometry.keyAt(inNotch), geometry.slotOf(lShapedEnter));
    EXPECT_EQ(geometry.keyAt(inLowerPart), geometry.slotOf(lShapedEnter));
}

TEST_F(LayerPictureGeometry, GapsAndMarginHitNothing) {
    // The point lies inside the inner margin of 10, before the first key begins.
    EXPECT_EQ(geometry.keyAt({2, 2}), -1);
    const QRectF first = key(0).box;
    EXPECT_EQ(geometry.keyAt({first.right() + 0.5, first.center().y()}), -1);
    EXPECT_EQ(geometry.slotOf(5), -1) << "matrix 0,5 has no key";
}

struct WalkCase {
    const char* name;
    int from;
    PictureDirection direction;
    int expected;
};

// Joins the shared geometry with a parameter, so a case can use key() and geometry as the plain
// tests do.
class LayerPictureWalk : public LayerPictureGeometry, public testing::WithParamInterface<WalkCase> {};

TEST_P(LayerPictureWalk, MovesToTheNearestKeyThatWay) {
    const WalkCase& c = GetParam();
    // Cases are written in keymap indices, but neighbour takes and returns slots, hence the
    // conversion on both sides. At an edge it returns the starting slot, not -1, which at() below
    // would turn into an exception.
    const int next = geometry.neighbour(geometry.slotOf(c.from), c.direction);
    EXPECT_EQ(geometry.keys().at(static_cast<std::size_t>(next)).keymapIndex, c.expected);
}

// Moves follow the drawn positions, not index arithmetic: key 1 is drawn two steps in, so the key
// below it is 20 and not 1 + 18 = 19. Across the split, 24 leads to 27 because the move skips the
// indices between the halves.
INSTANTIATE_TEST_SUITE_P(Directions, LayerPictureWalk,
                         testing::Values(WalkCase{"RightAlongTheRow", 0, PictureDirection::right, 1},
                                         WalkCase{"LeftEdgeStays", 0, PictureDirection::left, 0},
                                         WalkCase{"TopRowStays", 1, PictureDirection::up, 1},
                                         WalkCase{"DownToTheKeyBelow", 1, PictureDirection::down, 20},
                                         WalkCase{"UpToTheKeyAbove", 20, PictureDirection::up, 1},
                                         WalkCase{"AcrossTheSplit", 24, PictureDirection::right, 27},
                                         WalkCase{"BottomRowStays", 90, PictureDirection::down, 90}),
                         [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

struct RowEndCase {
    const char* name;
    int from;
    PictureDirection direction;
    int expected;
};

// Needs a class of its own: an instantiation runs all TEST_P bodies of its suite, so sharing
// LayerPictureWalk would feed these cases to the neighbour test too.
class LayerPictureRowEnd : public LayerPictureGeometry, public testing::WithParamInterface<RowEndCase> {};

TEST_P(LayerPictureRowEnd, GoesToTheEndOfTheRowAsTheEyeSeesIt) {
    const RowEndCase& c = GetParam();
    // A direction that is not along the row returns the starting slot, as the case with up
    // expects, so callers get a valid slot for it as well.
    const int end = geometry.rowEnd(geometry.slotOf(c.from), c.direction);
    EXPECT_EQ(geometry.keys().at(static_cast<std::size_t>(end)).keymapIndex, c.expected);
}

// 0 is Esc, 18 the first key of the number row, 36 Tab and 37 Q.
INSTANTIATE_TEST_SUITE_P(Ends, LayerPictureRowEnd,
                         testing::Values(RowEndCase{"TopRowStart", 1, PictureDirection::left, 0},
                                         RowEndCase{"NumberRowStart", 20, PictureDirection::left, 18},
                                         RowEndCase{"FromTheOtherHalf", 27, PictureDirection::left, 18},
                                         RowEndCase{"TabRowStart", 37, PictureDirection::left, 36},
                                         RowEndCase{"AlreadyAtTheStart", 36, PictureDirection::left, 36},
                                         RowEndCase{"UpIsNoRowEnd", 37, PictureDirection::up, 37}),
                         [](const testing::TestParamInfo<RowEndCase>& info) { return info.param.name; });

TEST_F(LayerPictureGeometry, TheRightEndOfARowLeadsBackToItsLeftEnd) {
    const int right = geometry.rowEnd(geometry.slotOf(37), PictureDirection::right);
    // The right end is recognised by its place, beyond the right edge of key 37, so the test does
    // not depend on which index is drawn there.
    EXPECT_GT(geometry.keys()[static_cast<std::size_t>(right)].box.left(), key(37).box.right());
    // Asking again from the end must stay there, otherwise a repeated key press would wander.
    EXPECT_EQ(geometry.rowEnd(right, PictureDirection::right), right);
    EXPECT_EQ(
        geometry.keys()[static_cast<std::size_t>(geometry.rowEnd(right, PictureDirection::left))].keymapIndex,
        36);
}

TEST_F(LayerPictureGeometry, AScaledPictureIsTheSamePictureLarger) {
    constexpr double scale = 1.45;
    const PictureGeometry scaled(config.layout, config.keycapShape, config.padding, scale);
    // Stops the test on a mismatch, since the loop indexes both lists with the same slot.
    ASSERT_EQ(scaled.keys().size(), geometry.keys().size());
    for (std::size_t slot = 0; slot < geometry.keys().size(); ++slot) {
        const PictureKey& natural = geometry.keys()[slot];
        const PictureKey& large = scaled.keys()[slot];
        // The corner is multiplied as well as the size, so margin and gaps grow too: a margin of
        // 10 becomes 14.5 and a unit of 45 becomes 65.25.
        const QRectF expected(natural.box.topLeft() * scale, natural.box.size() * scale);
        // The scaled picture may round its sums differently from this product, so a tiny tolerance
        // replaces exact equality.
        EXPECT_NEAR(large.box.left(), expected.left(), 1e-9) << "index " << natural.keymapIndex;
        EXPECT_NEAR(large.box.top(), expected.top(), 1e-9) << "index " << natural.keymapIndex;
        EXPECT_NEAR(large.box.width(), expected.width(), 1e-9) << "index " << natural.keymapIndex;
        EXPECT_NEAR(large.box.height(), expected.height(), 1e-9) << "index " << natural.keymapIndex;
        // Hit-testing follows the drawing: a key's scaled centre is that key.
        EXPECT_EQ(scaled.keyAt(natural.box.center() * scale), static_cast<int>(slot));
    }
    // The L-shaped key's notch stays outside it at any size.
    const QRectF enter = scaled.keys()[static_cast<std::size_t>(scaled.slotOf(lShapedEnter))].box;
    EXPECT_NE(scaled.keyAt({enter.left() + 0.1 * 45 * scale, enter.top() + 1.5 * 45 * scale}),
              scaled.slotOf(lShapedEnter));
}

TEST(FittingScale, FitsTheRoomBetweenNaturalSizeAndTheMaximum) {
    const QSizeF natural(800, 300);
    const struct {
        const char* name;
        QSizeF room;
        double expected;
    } cases[] = {
        {"WidthLimits", {1000, 600}, 1.25},     {"HeightLimits", {2000, 390}, 1.3},
        {"NeverBelowNatural", {500, 200}, 1.0}, {"NeverAboveTheMaximum", {4000, 4000}, 1.6},
        {"ExactlyNatural", {800, 300}, 1.0},    {"StepsDownToAMultipleOfFiveHundredths", {1030, 600}, 1.25},
    };
    for (const auto& c : cases) {
        // The smaller of the two ratios wins, is stepped down to a multiple of 0.05 and kept
        // within 1.0 and the maximum. A room of 1030 by 600 gives 1.2875 and 2, so 1.25. The 390 /
        // 300 = 1.3 case is already a multiple and must not drop to 1.25 through rounding noise.
        EXPECT_DOUBLE_EQ(fittingScale(natural, c.room, 1.6), c.expected) << c.name;
    }
    // A default QSizeF has sides of -1, so its ratios would be negative and mean nothing.
    EXPECT_DOUBLE_EQ(fittingScale({}, {1000, 1000}, 1.6), 1.0) << "an empty picture does not scale";
}

TEST(PickerPictureGeometry, UsesTheFractionalGap) {
    // Built without padding, so the expected left edge has no margin in it, unlike the layer
    // picture's 10.
    const PictureGeometry geometry(pickerLayout(), pickerKeycapShape(), {});
    const int second = geometry.slotOf(1);
    ASSERT_GE(second, 0);
    // Key 0,1 follows key 0,0 after a one-unit gap: two steps of 40.1.
    EXPECT_NEAR(geometry.keys()[static_cast<std::size_t>(second)].box.left(), 80.2, 1e-9);
}

} // namespace
} // namespace ruzedor::model
