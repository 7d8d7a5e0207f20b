#pragma once

#include <QColor>

namespace ruzedor::picture {

// The yellow of warning glyphs: on caps with parameters out of range and beside number pickers.
inline const QColor warningYellow{255, 214, 0};

// The two gradients of a raised key cap, derived from its colour.
struct RaisedCapColors {
    // Bottom layer: top-left to bottom-right.
    QColor baseStart;
    QColor baseEnd;
    // Top layer: left to right.
    QColor topStart;
    QColor topEnd;
};

// Perceived weight of the colour: 0.21 red + 0.72 green + 0.07 blue, components 0 to 1.
double luminanceWeight(const QColor& color);

// The colour with its HSL lightness lowered by `amount`, clamped to 0 to 1; alpha is kept.
QColor darkened(const QColor& color, double amount);

// Darker caps get deeper shading, bounded so a white cap still looks raised and a black one
// keeps its shape.
RaisedCapColors raisedCapColors(const QColor& color);

} // namespace ruzedor::picture
