#include "support/pixel_checks.h"

#include <cstdlib>

namespace ruzedor::ui::test {

bool colorsNear(const QColor& first, const QColor& second, int tolerance) {
    return std::abs(first.red() - second.red()) <= tolerance &&
           std::abs(first.green() - second.green()) <= tolerance &&
           std::abs(first.blue() - second.blue()) <= tolerance;
}

bool showsColor(const QImage& image, const QRect& area, const QColor& color, int tolerance) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (colorsNear(image.pixelColor(x, y), color, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace ruzedor::ui::test
