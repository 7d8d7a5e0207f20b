/*
 * Remembers the platform's palette on first use, so its accent and darkness can still be read
 * after a theme has replaced the application palette. The functions here share that one copy, and
 * rereadPlatformPalette renews it. The first call must therefore come before the theme sets its
 * own palette.
 */
#include "ui/theme/platform_accent_source.h"

#include <optional>
#include <QGuiApplication>

namespace ruzedor::ui {
namespace {

std::optional<QPalette>& rememberedPlatformPalette() {
    static std::optional<QPalette> palette;
    return palette;
}

} // namespace

std::optional<preferences::Rgb> PlatformAccentSource::readAccentColor() {
    // Without an application object there is no palette to ask, so no accent is reported.
    if (qGuiApp == nullptr) {
        return std::nullopt;
    }
    const QColor highlight = platformPalette().color(QPalette::Active, QPalette::Highlight);
    if (!highlight.isValid()) {
        return std::nullopt;
    }
    return preferences::Rgb{static_cast<std::uint8_t>(highlight.red()),
                            static_cast<std::uint8_t>(highlight.green()),
                            static_cast<std::uint8_t>(highlight.blue())};
}

QPalette platformPalette() {
    std::optional<QPalette>& remembered = rememberedPlatformPalette();
    if (!remembered) {
        remembered = QGuiApplication::palette();
    }
    return *remembered;
}

QPalette rereadPlatformPalette() {
    // A palette that sets no role resolves entirely to the platform's (and the style's) colours.
    QPalette unset = QGuiApplication::palette();
    unset.setResolveMask(0);
    QGuiApplication::setPalette(unset);
    rememberedPlatformPalette() = QGuiApplication::palette();
    return *rememberedPlatformPalette();
}

bool platformPaletteIsDark() {
    // Lightness runs from 0 to 255: 127 counts as dark, 128 as light.
    return platformPalette().color(QPalette::Active, QPalette::Window).lightness() < 128;
}

} // namespace ruzedor::ui
