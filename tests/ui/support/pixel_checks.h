#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace ruzedor::ui::test {

// Whether two colours differ by at most `tolerance` in each of red, green and blue.
bool colorsNear(const QColor& first, const QColor& second, int tolerance);

// Whether some pixel of `area` in `image` is near `color`.
bool showsColor(const QImage& image, const QRect& area, const QColor& color, int tolerance);

// The WCAG 2.1 contrast ratio of two opaque colours, from 1 (none) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

// The colour covering most of `area`: the background there.
QColor commonestColor(const QImage& image, const QRect& area);

} // namespace ruzedor::ui::test
