#pragma once

#include "app/settings/app_keyboard_settings.h"
#include "app/settings/app_theme_settings.h"

class QSettings;

namespace ruzedor::app {

// The keyboard preferences, one JSON text under "appKeyboard" in the preferences store.
class AppKeyboardSettingsRepository {
public:
    explicit AppKeyboardSettingsRepository(QSettings& store)
        : store_(store) {}

    // Defaults when nothing is stored; throws SettingsDecodeError when the stored text is unreadable.
    AppKeyboardSettings load() const;
    void save(const AppKeyboardSettings& settings);

private:
    QSettings& store_;
};

// The colour preferences, one JSON text under "appTheme" in the preferences store.
class AppThemeSettingsRepository {
public:
    explicit AppThemeSettingsRepository(QSettings& store)
        : store_(store) {}

    // Defaults when nothing is stored; throws SettingsDecodeError when the stored text is unreadable.
    AppThemeSettings load() const;
    void save(const AppThemeSettings& settings);

private:
    QSettings& store_;
};

} // namespace ruzedor::app
