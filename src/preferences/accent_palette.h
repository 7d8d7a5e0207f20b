#pragma once

#include "preferences/app_theme_settings.h"
#include "preferences/rgb.h"

#include <optional>

namespace ruzedor::preferences {

// The seven shades of an accent colour, darkest first.
struct AccentPalette {
    Rgb darkest;
    Rgb darker;
    Rgb dark;
    Rgb normal;
    Rgb light;
    Rgb lighter;
    Rgb lightest;

    friend bool operator==(const AccentPalette&, const AccentPalette&) = default;
};

// The system accent when the platform reports none: every shade is the same.
inline constexpr Rgb fallbackSystemAccent = Rgb::fromValue(0x00B7C3);

// The shades around a normal colour, in the manner of the Windows accent palette: the dark shades mix the
// colour with black (15 %, 30 %, 45 %), the light shades mix it with white (15 %, 30 %, 45 %), each
// channel rounded to the nearest integer.
AccentPalette accentPaletteFromNormal(Rgb normal);

// The palette of a named accent colour.
AccentPalette namedAccentPalette(AccentColorType color);

// The system accent's palette; the flat fallback palette when the platform reports no accent.
AccentPalette systemAccentPalette(std::optional<Rgb> systemAccent);

// The palette the window uses: the system accent's in system mode, the chosen colour's in manual mode.
AccentPalette effectiveAccentColor(const AppThemeSettings& settings, const AccentPalette& systemPalette);

} // namespace ruzedor::preferences
