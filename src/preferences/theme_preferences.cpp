/*
 * Combines the stored colour settings with a palette derived from the system accent. Setters copy
 * the settings, change the copy and hand it to one update, which saves, assigns and signals. The
 * palette is refreshed separately and is not stored, so the changed signal can also mean that only
 * the palette is new.
 */
#include "preferences/theme_preferences.h"

#include "base/log.h"
#include "preferences/preference_store.h"

namespace ruzedor::preferences {

ThemePreferences::ThemePreferences(QSettings& store, SystemAccentColorSource& accentSource, QObject* parent)
    : QObject(parent)
    , store_(store)
    , accentSource_(accentSource) {
    // Comes first because the log line below prints the palette.
    readSystemAccent();
    logging::debug(QStringLiteral("System accent color is ") + systemPalette_.normal.hexText());
    settings_ = loadOrDefaults([&store] { return loadAppThemeSettings(store); }, "theme");
}

AccentPalette ThemePreferences::effectiveAccentColor() const {
    // The namespace is needed: inside the class the plain name finds this method and hides the
    // free function.
    return preferences::effectiveAccentColor(settings_, systemPalette_);
}

void ThemePreferences::setThemeMode(ThemeMode mode) {
    AppThemeSettings next = settings_;
    next.themeMode = mode;
    update(next);
}

void ThemePreferences::setAccentColorMode(AccentColorMode mode) {
    if (mode == AccentColorMode::system) {
        // Done before update() so that listeners asking for the effective accent during the signal
        // get the fresh palette.
        readSystemAccent();
    }
    AppThemeSettings next = settings_;
    next.accentColorMode = mode;
    update(next);
}

void ThemePreferences::setAccentColor(AccentColorType color) {
    AppThemeSettings next = settings_;
    next.accentColor = color;
    update(next);
}

void ThemePreferences::chooseAccentColor(AccentColorType color) {
    AppThemeSettings next = settings_;
    next.accentColor = color;
    next.accentColorMode = AccentColorMode::manual;
    // Both fields go through a single update, so listeners get one signal and never see the new
    // colour with the old mode.
    update(next);
}

void ThemePreferences::systemAccentColorChanged() {
    readSystemAccent();
    logging::debug(QStringLiteral("Accent color changed to ") + systemPalette_.normal.hexText());
    // Same settings, new palette: listeners recompute the effective accent colour.
    Q_EMIT changed(settings_);
}

void ThemePreferences::readSystemAccent() {
    systemPalette_ = systemAccentPalette(accentSource_.readAccentColor());
}

void ThemePreferences::update(const AppThemeSettings& settings) {
    saveAppThemeSettings(store_, settings);
    // Set before the signal, since effectiveAccentColor() reads this member.
    settings_ = settings;
    Q_EMIT changed(settings_);
}

} // namespace ruzedor::preferences
