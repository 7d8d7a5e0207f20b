#pragma once

#include "picture/bundled_fonts.h"
#include "ui/theme/theme_colors.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace ruzedor::preferences {
class ThemePreferences;
struct AccentPalette;
} // namespace ruzedor::preferences

namespace ruzedor::ui {

AccentShades toShades(const preferences::AccentPalette& palette);

// Applies the colour preferences to the whole application: the theme colours, the style sheet
// (with focus rings for keyboard focus only) and the application palette. Follows the preferences
// and, in system mode, the platform's palette and highlight colour.
class ThemeController : public QObject {
    Q_OBJECT
public:
    explicit ThemeController(preferences::ThemePreferences& settings, QObject* parent = nullptr);

    // Gives `window` the theme's palette now and after every change.
    void watch(QWidget* window);
    const ThemeColors& colors() const { return currentTheme(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void recheckPlatform();

    preferences::ThemePreferences& settings_;
    // The platform colours last seen; palette-change events that leave them alone are ignored.
    QColor platformWindow_;
    QColor platformHighlight_;
    std::vector<QPointer<QWidget>> windows_;
    // Set while the theme itself changes the application palette (not news from the platform).
    bool applying_ = false;
    bool recheckPending_ = false;
};

// The palette matching a theme's colours.
QPalette paletteFor(const ThemeColors& colors);

using picture::loadBundledFonts;

} // namespace ruzedor::ui
