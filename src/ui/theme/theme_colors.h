#pragma once

#include <array>
#include <QColor>

// The colours of one theme (light or dark) with its accent colour. The style sheet and the few
// custom-painted views take every colour from here.
namespace ruzedor::ui {

// Seven accent shades from darkest to lightest; index 3 is the accent itself.
using AccentShades = std::array<QColor, 7>;

enum class AccentShade { darkest, darker, dark, normal, light, lighter, lightest };

inline QColor shade(const AccentShades& shades, AccentShade which) {
    return shades.at(static_cast<int>(which));
}

// The seven shades around one colour: darker steps mix towards black, lighter ones towards white.
AccentShades shadesAround(const QColor& normal);

enum class Severity { informational, success, warning, error };

struct SeverityColors {
    QColor background;
    QColor icon;
};

struct ThemeColors {
    bool dark = false;
    QColor window; // page background
    QColor pane;   // navigation pane and title bar
    QColor card;   // cards, tiles, expanders
    QColor cardBorder;
    QColor control; // buttons, boxes
    QColor controlHover;
    // The current row of a menu or list: unlike a hovered control it must stand out from the card.
    QColor selectedItem;
    QColor controlPressed;
    QColor controlBorder;
    QColor text;
    QColor secondaryText;
    QColor disabledText;
    QColor divider;
    QColor accent; // accent as shown on this theme's background
    QColor accentHover;
    QColor accentPressed;
    QColor onAccent; // text and glyphs on an accent fill
    QColor overlay;  // busy overlay (dark grey, 80 %)
    AccentShades accentShades;

    SeverityColors severity(Severity which) const;
    std::array<SeverityColors, 4> severities;
};

ThemeColors makeThemeColors(bool dark, const AccentShades& accent);

// Black or white, whichever reads on the given fill (relative luminance 0.5 as the border).
QColor readableOn(const QColor& fill);
double relativeLuminance(const QColor& color);

// The theme colours in force; set by the theme controller, light with the default accent until then.
const ThemeColors& currentTheme();
void setCurrentTheme(const ThemeColors& colors);

} // namespace ruzedor::ui
