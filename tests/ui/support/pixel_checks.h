#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace ruzedor::ui::test {

// Whether two colours differ by at most `tolerance` in each of red, green and blue.
bool colorsNear(const QColor& first, const QColor& second, int tolerance);

// Whether some pixel of `area` in `image` is near `color`.
bool showsColor(const QImage& image, const QRect& area, const QColor& color, int tolerance);

} // namespace ruzedor::ui::test
