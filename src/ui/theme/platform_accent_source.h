#pragma once

#include "preferences/system_accent_color.h"

#include <QPalette>

namespace ruzedor::ui {

// The platform's highlight colour stands for the system accent colour (Qt 6.4 has no accent role).
class PlatformAccentSource : public preferences::SystemAccentColorSource {
public:
    std::optional<preferences::Rgb> readAccentColor() override;
};

// The platform's own palette. The theme replaces the application palette, so this is the one the
// application had before, or the one last read again.
QPalette platformPalette();
// Lifts the theme's palette for a moment to read the platform's again (after the platform changed
// its colours); whoever calls this applies the theme's palette again afterwards.
QPalette rereadPlatformPalette();

// Whether the platform's own palette is a dark one (its window colour is dark).
bool platformPaletteIsDark();

} // namespace ruzedor::ui
