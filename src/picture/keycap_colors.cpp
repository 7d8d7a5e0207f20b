/*
 * Derives the shading of a raised key cap from a single colour, by lowering its HSL lightness by
 * amounts taken from its perceived weight.
 */
#include "picture/keycap_colors.h"

#include <algorithm>

namespace ruzedor::picture {

double luminanceWeight(const QColor& color) {
    return 0.21 * color.redF() + 0.72 * color.greenF() + 0.07 * color.blueF();
}

QColor darkened(const QColor& color, double amount) {
    const QColor hsl = color.toHsl();
    const double lightness = std::clamp(hsl.lightnessF() - amount, 0.0, 1.0);
    QColor result =
        QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(lightness), color.alphaF());
    return result.toRgb();
}

RaisedCapColors raisedCapColors(const QColor& color) {
    const double weight = luminanceWeight(color);
    // White weighs 1 and is darkened by 0.3 at the base and 0.1 on top; a grey weighing 0.2 by 0.2
    // and 0.1.
    return {
        color,
        darkened(color, std::clamp(weight, 0.1, 0.3)),
        darkened(color, std::clamp(weight, 0.0, 0.1)),
        color,
    };
}

} // namespace ruzedor::picture
