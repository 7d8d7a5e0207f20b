/*
 * Reads images pixel by pixel to find a colour or the commonest one, and computes contrast from
 * two colours alone.
 */
#include "support/pixel_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace ruzedor::ui::test {

bool colorsNear(const QColor& first, const QColor& second, int tolerance) {
    return std::abs(first.red() - second.red()) <= tolerance &&
           std::abs(first.green() - second.green()) <= tolerance &&
           std::abs(first.blue() - second.blue()) <= tolerance;
}

// The area is not clipped here, so callers must keep it inside the image; an empty area gives
// false.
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

namespace {

// Undoes the sRGB curve for each channel before weighting: grey 0x77 is 0.467 as stored but about
// 0.184 in linear light.
double relativeLuminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

// Taking the larger luminance on top makes the order of the arguments irrelevant. The 0.05 also
// keeps the divisor above zero: white on black is 1.05 / 0.05 = 21.
double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor commonestColor(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    // On a tie the first entry wins, which is the lowest QRgb value because the map is sorted by
    // it.
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    // An area wholly outside the image counts nothing and yields an invalid QColor.
    return commonest == counts.end() ? QColor() : QColor::fromRgb(commonest->first);
}

} // namespace ruzedor::ui::test
