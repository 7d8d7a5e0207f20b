/*
 * Derives all colours of a light or dark theme from seven accent shades and keeps the theme in
 * force. The greys are fixed per theme, while the accent colours are adjusted by measured
 * contrast: relativeLuminance feeds contrastRatio, which readableOn and withContrast use to choose
 * or shift a colour. makeThemeColors runs these steps in a fixed order, as later colours depend on
 * earlier ones. The current theme is a single shared object, read through currentTheme and
 * overwritten by setCurrentTheme.
 */
#include "ui/theme/theme_colors.h"

#include <algorithm>
#include <cmath>

namespace ruzedor::ui {
namespace {

// Blends each channel in a straight line: t = 0 gives a, t = 1 gives b. Alpha is not carried over,
// so the result is opaque.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Undoes the sRGB transfer curve for a channel from 0 to 1, since luminance must be summed from
// linear light.
double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor hex(const char* text) {
    return QColor(QString::fromLatin1(text));
}

// The entries must stay in the order of the Severity enum, because its value is the index.
std::array<SeverityColors, 4> lightSeverities(const QColor& accent) {
    return {SeverityColors{hex("#F6F6F6"), accent}, SeverityColors{hex("#DFF6DD"), hex("#0F7B0F")},
            SeverityColors{hex("#FFF4CE"), hex("#9D5D00")}, SeverityColors{hex("#FDE7E9"), hex("#C42B1C")}};
}

std::array<SeverityColors, 4> darkSeverities(const QColor& accent) {
    return {SeverityColors{hex("#2D2D2D"), accent}, SeverityColors{hex("#393D1B"), hex("#6CCB5F")},
            SeverityColors{hex("#433519"), hex("#FCE100")}, SeverityColors{hex("#442726"), hex("#FF99A4")}};
}

// Created on first use, so a theme exists even before setCurrentTheme is called.
ThemeColors& storedTheme() {
    static ThemeColors colors = makeThemeColors(false, shadesAround(hex("#F7630C")));
    return colors;
}

} // namespace

// The order must match AccentShade. With 0.45 towards black a channel of 200 becomes 110; with
// 0.45 towards white it becomes about 225.
AccentShades shadesAround(const QColor& normal) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return {mix(normal, black, 0.45), mix(normal, black, 0.30), mix(normal, black, 0.15), normal,
            mix(normal, white, 0.15), mix(normal, white, 0.30), mix(normal, white, 0.45)};
}

double relativeLuminance(const QColor& color) {
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Black and
// white give 1.05 / 0.05 = 21.
double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor& fill) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, fill) >= contrastRatio(white, fill) ? black : white;
}

// An empty list returns the colour unchanged, because all_of holds for no elements; the later use
// of the first element therefore always finds one.
QColor withContrast(const QColor& color, std::initializer_list<QColor> against, double ratio) {
    const auto enough = [&](const QColor& candidate) {
        return std::all_of(against.begin(), against.end(),
                           [&](const QColor& other) { return contrastRatio(candidate, other) >= ratio; });
    };
    if (enough(color)) {
        return color;
    }
    // Away from the backgrounds: darker on light ones, lighter on dark ones.
    double darkest = 1.0;
    for (const QColor& other : against) {
        darkest = std::min(darkest, relativeLuminance(other));
    }
    // A colour darker than every background moves to black. Otherwise the first background
    // decides: pure yellow (luminance about 0.93) is lighter than the light theme's pane (about
    // 0.83), so readableOn picks black for the window.
    const QColor target =
        darkest > relativeLuminance(color) ? QColor(Qt::black) : readableOn(*against.begin());
    // Each step moves 2.5 % further, so the first hit stays close to the original hue.
    constexpr int steps = 40;
    for (int step = 1; step <= steps; ++step) {
        const QColor candidate = mix(color, target, static_cast<double>(step) / steps);
        if (enough(candidate)) {
            return candidate;
        }
    }
    // Reached when even the full target misses the ratio for some background, so the result can
    // lie below it.
    return target;
}

SeverityColors ThemeColors::severity(Severity which) const {
    return severities.at(static_cast<int>(which));
}

ThemeColors makeThemeColors(bool dark, const AccentShades& accent) {
    ThemeColors c;
    c.dark = dark;
    c.accentShades = accent;
    c.overlay = QColor(0x20, 0x20, 0x20, 204);
    if (dark) {
        c.window = hex("#202020");
        c.pane = hex("#1C1C1C");
        c.card = hex("#2B2B2B");
        c.cardBorder = hex("#1D1D1D");
        c.control = hex("#2D2D2D");
        c.controlHover = hex("#323232");
        c.selectedItem = hex("#3D3D3D");
        c.controlPressed = hex("#272727");
        c.controlBorder = hex("#3F3F3F");
        c.text = hex("#FFFFFF");
        c.secondaryText = hex("#C5C5C5");
        c.disabledText = hex("#787878");
        c.divider = hex("#3A3A3A");
        c.accent = shade(accent, AccentShade::light);
        c.accentHover = shade(accent, AccentShade::lighter);
        c.accentPressed = shade(accent, AccentShade::normal);
        c.severities = darkSeverities(c.accent);
    } else {
        c.window = hex("#F3F3F3");
        c.pane = hex("#EBEBEB");
        c.card = hex("#FBFBFB");
        c.cardBorder = hex("#E5E5E5");
        c.control = hex("#FFFFFF");
        c.controlHover = hex("#F9F9F9");
        c.selectedItem = hex("#E6E6E6");
        c.controlPressed = hex("#F0F0F0");
        c.controlBorder = hex("#D5D5D5");
        c.text = hex("#1A1A1A");
        c.secondaryText = hex("#5D5D5D");
        c.disabledText = hex("#A0A0A0");
        c.divider = hex("#E0E0E0");
        c.accent = shade(accent, AccentShade::dark);
        c.accentHover = shade(accent, AccentShade::normal);
        c.accentPressed = shade(accent, AccentShade::darker);
        c.severities = lightSeverities(c.accent);
    }
    // The accent marks controls on the window and cards; an accent too close to them (yellow on
    // the light theme) is deepened until it stands out.
    c.accent = withContrast(c.accent, {c.window, c.card, c.control, c.pane}, controlContrast);
    // Must follow the accent's adjustment and precede the hover and pressed fills, which are
    // measured against it.
    c.onAccent = readableOn(c.accent);
    // Hover and pressed fills keep the accent's text readable.
    c.accentHover = withContrast(c.accentHover, {c.onAccent}, textContrast);
    c.accentPressed = withContrast(c.accentPressed, {c.onAccent}, textContrast);
    // Starts from the accent already adjusted to 3:1 and equals it if that reaches 4.5:1 too.
    c.accentText = withContrast(c.accent, {c.window, c.card, c.control, c.pane}, textContrast);
    // The severity table was filled with the accent before its adjustment; this brings the icon
    // back in line.
    c.severities.at(static_cast<int>(Severity::informational)).icon = c.accent;
    return c;
}

const ThemeColors& currentTheme() {
    return storedTheme();
}

void setCurrentTheme(const ThemeColors& colors) {
    storedTheme() = colors;
}

} // namespace ruzedor::ui
