#pragma once

#include <array>
#include <initializer_list>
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
    // Accent as shown on this theme's background, at least 3:1 against it (controls and marks).
    QColor accent;
    QColor accentHover;
    QColor accentPressed;
    // Text and glyphs on the accent fills (accent, hover, pressed): at least 4.5:1 on each.
    QColor onAccent;
    // The accent as text (links) on the window and cards: at least 4.5:1 there.
    QColor accentText;
    QColor overlay; // busy overlay (dark grey, 80 %)
    AccentShades accentShades;

    SeverityColors severity(Severity which) const;
    std::array<SeverityColors, 4> severities;
};

ThemeColors makeThemeColors(bool dark, const AccentShades& accent);

// Black or white, whichever has the higher contrast with the given fill (never below 4.58:1).
QColor readableOn(const QColor& fill);
double relativeLuminance(const QColor& color);
// The WCAG 2.1 contrast ratio of two opaque colours, from 1 (none) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);
// `color`, mixed step by step towards black or white (whichever leads away from every one of
// `against`) until it has at least `ratio` against each; unchanged when it has already.
QColor withContrast(const QColor& color, std::initializer_list<QColor> against, double ratio);

// The WCAG 2.1 AA minimums.
inline constexpr double textContrast = 4.5;
inline constexpr double controlContrast = 3.0;

// The theme colours in force; set by the theme controller, light with the default accent until then.
const ThemeColors& currentTheme();
void setCurrentTheme(const ThemeColors& colors);

} // namespace ruzedor::ui
