/*
 * Keeps the theme settings beside the accent palette last read from the system, and announces a
 * change in either through the same signal. Setters change one field of a copy and pass it to
 * update(); a new system colour refreshes only the palette and saves nothing.
 */
#include "app/settings/app_theme_notifier.h"

#include "app/logging/log.h"

namespace ruzedor::app {

AppThemeNotifier::AppThemeNotifier(AppThemeSettingsRepository repository,
                                   SystemAccentColorSource& accentSource, QObject* parent)
    : QObject(parent)
    , repository_(repository)
    , accentSource_(accentSource) {
    readSystemAccent();
    logging::debug(QStringLiteral("System accent color is ") + systemPalette_.normal.hexText());
    settings_ = loadOrDefaults(repository_, "theme");
}

AccentPalette AppThemeNotifier::effectiveAccentColor() const {
    // The app:: qualifier is needed: without it the name finds this member, which takes no
    // arguments.
    return app::effectiveAccentColor(settings_, systemPalette_);
}

void AppThemeNotifier::setThemeMode(ThemeMode mode) {
    AppThemeSettings next = settings_;
    next.themeMode = mode;
    update(next);
}

void AppThemeNotifier::setAccentColorMode(AccentColorMode mode) {
    // Read again before update() emits, so listeners do not compute the effective colour from an
    // old palette.
    if (mode == AccentColorMode::system) {
        readSystemAccent();
    }
    AppThemeSettings next = settings_;
    next.accentColorMode = mode;
    update(next);
}

void AppThemeNotifier::setAccentColor(AccentColorType color) {
    AppThemeSettings next = settings_;
    next.accentColor = color;
    update(next);
}

void AppThemeNotifier::systemAccentColorChanged() {
    readSystemAccent();
    logging::debug(QStringLiteral("Accent color changed to ") + systemPalette_.normal.hexText());
    // Same settings, new palette: listeners recompute the effective accent colour.
    Q_EMIT changed(settings_);
}

void AppThemeNotifier::readSystemAccent() {
    systemPalette_ = systemAccentPalette(accentSource_.readAccentColor());
}

void AppThemeNotifier::update(const AppThemeSettings& settings) {
    repository_.save(settings);
    settings_ = settings;
    Q_EMIT changed(settings_);
}

} // namespace ruzedor::app
