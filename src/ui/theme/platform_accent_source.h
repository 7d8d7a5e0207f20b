#pragma once

#include "preferences/system_accent_color.h"

namespace ruzedor::ui {

// The platform's highlight colour stands for the system accent colour (Qt 6.4 has no accent role).
// The application palette is never overridden, so it always is the platform's.
class PlatformAccentSource : public preferences::SystemAccentColorSource {
public:
    std::optional<preferences::Rgb> readAccentColor() override;
};

// Whether the platform's own palette is a dark one (its window colour is dark).
bool platformPaletteIsDark();

} // namespace ruzedor::ui
