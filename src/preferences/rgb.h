#pragma once

#include <cstdint>
#include <optional>
#include <QString>

namespace ruzedor::preferences {

// An opaque colour without the GUI library; the user interface turns it into its own colour type.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;

    static constexpr Rgb fromValue(std::uint32_t rrggbb) {
        return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                static_cast<std::uint8_t>(rrggbb)};
    }
    // "#RRGGBB" (or "RRGGBB"); none for anything else.
    static std::optional<Rgb> fromHex(const QString& text);

    // "#RRGGBB", upper-case digits.
    QString hexText() const;
};

} // namespace ruzedor::preferences
