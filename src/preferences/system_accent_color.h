#pragma once

#include "preferences/rgb.h"

#include <optional>

namespace ruzedor::preferences {

// Where the operating system's accent colour comes from. The user interface provides it (from the
// platform palette); the frame stays free of GUI libraries.
class SystemAccentColorSource {
public:
    virtual ~SystemAccentColorSource() = default;
    // The current accent colour, or none when the platform does not report one.
    virtual std::optional<Rgb> readAccentColor() = 0;
};

} // namespace ruzedor::preferences
