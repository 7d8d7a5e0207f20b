#pragma once

#include "model/keyboard/keyboard_layout.h"

#include <vector>

namespace ruzedor::model {

// Where one key of a layout is drawn in a view, relative to the inside of the view's padding.
struct PlacedKey {
    int keymapIndex = 0;
    double left = 0;
    double top = 0;
    KeycapShape shape{};

    friend bool operator==(const PlacedKey&, const PlacedKey&) = default;
};

// Places every key of `layout` for a view whose caps have the shape `viewShape`, row by row and
// left to right. A key's shape has the view's unit size, the key's own size and its outline (or
// the view's when the key has none).
std::vector<PlacedKey> keyPositions(const KeyboardLayout& layout, const KeycapShape& viewShape);

// The keymap indices of the keys `layout` draws, ascending. The keymap has slots for every place
// of the key matrix; the ones without a key are not among them.
std::vector<int> drawnKeymapIndices(const KeyboardLayout& layout);

// The cap outline (the shape's polygon or its width x height rectangle) mapped into the cap's
// box normalised to -1 .. 1 in both directions, ready for scaling to a drawn rectangle.
std::vector<QPointF> normalizedOutline(const KeycapShape& shape);

} // namespace ruzedor::model
