#include "cli/layer_grid.h"

#include <gtest/gtest.h>

namespace ruzedor::cli {
namespace {

using model::BehaviorRaw;

constexpr BehaviorRaw keyA{6, 0, 0x070004, 0};
constexpr BehaviorRaw shiftA{6, 0, 0x02070004, 0};
constexpr BehaviorRaw momentary1{12, 0, 1, 0};
constexpr BehaviorRaw undefinedBinding{};
constexpr BehaviorRaw bluetoothSelect3{2, 0, 3, 3};

// Two rows on a 2 x 4 matrix: A, a gap of one unit, mo(1), then a key two units wide; below it
// two plain keys, the second shifted down by half a unit.
model::KeyboardLayout smallLayout() {
    model::KeyLayoutRow top;
    top.keys = {model::KeyLayout{.pos = {0, 0}}, model::KeyLayout{.pos = {0, 1}, .x = 1},
                model::KeyLayout{.pos = {0, 2}, .w = 2}};
    model::KeyLayoutRow bottom;
    bottom.keys = {model::KeyLayout{.pos = {1, 0}}, model::KeyLayout{.pos = {1, 1}, .y = 0.4}};
    return model::KeyboardLayout{.matrix = {2, 4}, .layout = {top, bottom}};
}

TEST(LayerGrid, KeysSitWhereTheLayoutPlacesThem) {
    const std::vector<BehaviorRaw> bindings{
        keyA, momentary1, shiftA, undefinedBinding, undefinedBinding, bluetoothSelect3, keyA, keyA};
    const QStringList grid = layerGrid(smallLayout(), bindings, model::baseKeyTable());
    // Units are 7 characters wide; a label keeps one character free at the key's right edge.
    EXPECT_EQ(grid, (QStringList{QStringLiteral("A             mo(1)  A*"), QStringLiteral("?      BT 3")}));
}

TEST(LayerGrid, KeysWithoutABindingAreLeftOut) {
    const QStringList grid = layerGrid(smallLayout(), {keyA, keyA}, model::baseKeyTable());
    EXPECT_EQ(grid, (QStringList{QStringLiteral("A             A")}));
}

TEST(LayerGrid, LabelsFollowTheKeyCap) {
    struct Case {
        BehaviorRaw binding;
        QString label;
    };
    const Case cases[] = {
        {keyA, QStringLiteral("A")},
        {shiftA, QStringLiteral("A*")},
        {momentary1, QStringLiteral("mo(1)")},
        {undefinedBinding, QStringLiteral("?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding.toString().toStdString());
        EXPECT_EQ(gridLabel(c.binding, model::baseKeyTable()), c.label);
    }
}

} // namespace
} // namespace ruzedor::cli
