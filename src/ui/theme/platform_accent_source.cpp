#include "ui/theme/platform_accent_source.h"

#include <QGuiApplication>
#include <QPalette>

namespace ruzedor::ui {

std::optional<preferences::Rgb> PlatformAccentSource::readAccentColor() {
    if (qGuiApp == nullptr) {
        return std::nullopt;
    }
    const QColor highlight = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    if (!highlight.isValid()) {
        return std::nullopt;
    }
    return preferences::Rgb{static_cast<std::uint8_t>(highlight.red()),
                            static_cast<std::uint8_t>(highlight.green()),
                            static_cast<std::uint8_t>(highlight.blue())};
}

bool platformPaletteIsDark() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window).lightness() < 128;
}

} // namespace ruzedor::ui
