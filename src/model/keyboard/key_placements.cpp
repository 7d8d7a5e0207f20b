/*
 * Turns a keyboard layout given in key units into pixel positions, and derives from it the drawn
 * keymap slots; cap outlines are scaled to their box separately. keyPositions keeps a running top
 * for the rows and a running cursor within each row, and drawnKeymapIndices reuses it for the
 * indices alone.
 */
#include "model/keyboard/key_placements.h"

#include <algorithm>

namespace ruzedor::model {

std::vector<PlacedKey> keyPositions(const KeyboardLayout& layout, const KeycapShape& viewShape) {
    // One key unit plus the gap between neighbouring units, in pixels.
    const double stepX = viewShape.unitSize.width() * viewShape.width + viewShape.fraction;
    const double stepY = viewShape.unitSize.height() * viewShape.height + viewShape.fraction;
    std::vector<PlacedKey> placed;
    double rowTop = 0;
    for (const KeyLayoutRow& row : layout.layout) {
        rowTop += row.y * stepY;
        double cursor = 0;
        // With a stepX of 44, a first key with x 0.5 and w 1 lands at left 22 and moves the cursor
        // to 66. A key's y shifts that key alone, while a row's y also pushes down the rows after
        // it.
        for (const KeyLayout& key : row.keys) {
            placed.push_back(PlacedKey{
                .keymapIndex = key.pos.row * layout.matrix.cols + key.pos.col,
                .left = cursor + key.x * stepX,
                .top = rowTop + key.y * stepY,
                .shape = KeycapShape{.unitSize = viewShape.unitSize,
                                     .width = key.w,
                                     .height = key.h,
                                     .fraction = viewShape.fraction,
                                     .outline = key.polygon ? key.polygon : viewShape.outline},
            });
            cursor += (key.x + key.w) * stepX;
        }
        rowTop += stepY;
    }
    return placed;
}

std::vector<int> drawnKeymapIndices(const KeyboardLayout& layout) {
    std::vector<int> indices;
    for (const PlacedKey& key : keyPositions(layout, KeycapShape{})) {
        indices.push_back(key.keymapIndex);
    }
    // unique removes only neighbouring duplicates, so sorting has to come first.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

std::vector<QPointF> normalizedOutline(const KeycapShape& shape) {
    const std::vector<QPointF> points = shape.outline.value_or(
        std::vector<QPointF>{{0, 0}, {shape.width, 0}, {shape.width, shape.height}, {0, shape.height}});
    const QSizeF box = shape.boxSize();
    const double halfWidth = box.width() / 2;
    const double halfHeight = box.height() / 2;
    std::vector<QPointF> normalized;
    normalized.reserve(points.size());
    for (const QPointF& point : points) {
        // Points are in key units and are scaled to pixels first. In a box 40 wide, pixel 0 maps
        // to -1 and 40 to 1; the box needs non-zero sides.
        normalized.emplace_back((point.x() * shape.unitSize.width() - halfWidth) / halfWidth,
                                (point.y() * shape.unitSize.height() - halfHeight) / halfHeight);
    }
    return normalized;
}

} // namespace ruzedor::model
