#pragma once

#include "preferences/accent_palette.h"
#include "preferences/app_theme_settings.h"
#include "preferences/system_accent_color.h"

#include <QObject>

class QSettings;

namespace ruzedor::preferences {

// Holds the colour preferences and follows the system accent colour.
class ThemePreferences : public QObject {
    Q_OBJECT
public:
    // Reads the system accent and the stored settings (the defaults, with a warning in the log, when they
    // are unreadable). The store and the accent source must outlive this object.
    ThemePreferences(QSettings& store, SystemAccentColorSource& accentSource, QObject* parent = nullptr);

    const AppThemeSettings& settings() const { return settings_; }
    // The palette the window uses now.
    AccentPalette effectiveAccentColor() const;

    void setThemeMode(ThemeMode mode);
    // Switching to system reads the system accent again before the change is published.
    void setAccentColorMode(AccentColorMode mode);
    // Stored even in system mode; it takes effect when the mode becomes manual.
    void setAccentColor(AccentColorType color);
    // The user picked a named colour: it becomes the accent in use (the mode turns manual), in one change.
    void chooseAccentColor(AccentColorType color);

    // The user interface calls this when the platform reports a new accent colour.
    void systemAccentColorChanged();

Q_SIGNALS:
    void changed(const ruzedor::preferences::AppThemeSettings& settings);

private:
    void readSystemAccent();
    void update(const AppThemeSettings& settings);

    QSettings& store_;
    SystemAccentColorSource& accentSource_;
    AccentPalette systemPalette_;
    AppThemeSettings settings_;
};

} // namespace ruzedor::preferences
