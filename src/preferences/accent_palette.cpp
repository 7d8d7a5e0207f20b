/*
 * Derives accent palettes by mixing one normal colour with black and white, and chooses between
 * the named and the system palette. The named colours and a reported system accent share the same
 * mixing, so their shades are spaced alike.
 */
#include "preferences/accent_palette.h"

#include <array>
#include <cmath>

namespace ruzedor::preferences {

namespace {

// The difference is a signed int, so mixing downwards works: 200 towards 0 by 0.15 gives 170, and
// towards 255 gives 208.25, rounded to 208.
std::uint8_t mixChannel(std::uint8_t channel, std::uint8_t target, double amount) {
    return static_cast<std::uint8_t>(std::lround(channel + (target - channel) * amount));
}

Rgb mix(Rgb colour, std::uint8_t target, double amount) {
    return {mixChannel(colour.red, target, amount), mixChannel(colour.green, target, amount),
            mixChannel(colour.blue, target, amount)};
}

// Normal shades of the named colours, in AccentColorType order.
constexpr std::array<std::uint32_t, 8> namedNormals{0xFFEB3B, 0xF7630C, 0xE81123, 0xB4009E,
                                                    0x744DA9, 0x0078D4, 0x00B294, 0x107C10};

} // namespace

AccentPalette accentPaletteFromNormal(Rgb normal) {
    // The order must follow AccentPalette's members, darkest first.
    return {mix(normal, 0, 0.45),   mix(normal, 0, 0.30),   mix(normal, 0, 0.15),  normal,
            mix(normal, 255, 0.15), mix(normal, 255, 0.30), mix(normal, 255, 0.45)};
}

AccentPalette namedAccentPalette(AccentColorType color) {
    // A value outside the table throws std::out_of_range.
    return accentPaletteFromNormal(Rgb::fromValue(namedNormals.at(static_cast<std::size_t>(color))));
}

AccentPalette systemAccentPalette(std::optional<Rgb> systemAccent) {
    if (!systemAccent) {
        const Rgb flat = fallbackSystemAccent;
        return {flat, flat, flat, flat, flat, flat, flat};
    }
    return accentPaletteFromNormal(*systemAccent);
}

AccentPalette effectiveAccentColor(const AppThemeSettings& settings, const AccentPalette& systemPalette) {
    // Manual mode ignores the system palette entirely.
    return settings.accentColorMode == AccentColorMode::manual ? namedAccentPalette(settings.accentColor)
                                                               : systemPalette;
}

} // namespace ruzedor::preferences
