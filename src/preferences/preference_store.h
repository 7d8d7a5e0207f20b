#pragma once

#include "base/log.h"
#include "preferences/app_keyboard_settings.h"
#include "preferences/app_theme_settings.h"
#include "preferences/settings_json.h"

#include <exception>

class QSettings;

namespace ruzedor::preferences {

// The names the desktop application keeps its preferences under. The command line opens the same
// store, so its legends follow the host keyboard chosen in the application.
inline constexpr char preferenceOrganization[] = "Ruzedor";
inline constexpr char desktopApplicationName[] = "ruzedor-tool";

// The keyboard preferences, one JSON text under "appKeyboard" in the preferences store. Loading gives
// the defaults when nothing is stored and throws SettingsDecodeError when the stored text is unreadable.
AppKeyboardSettings loadAppKeyboardSettings(const QSettings& store);
// Whether the user ever chose keyboard settings (even ones that cannot be read now).
bool hasStoredAppKeyboardSettings(const QSettings& store);
void saveAppKeyboardSettings(QSettings& store, const AppKeyboardSettings& settings);

// The colour preferences, one JSON text under "appTheme" in the preferences store; loads as above.
AppThemeSettings loadAppThemeSettings(const QSettings& store);
void saveAppThemeSettings(QSettings& store, const AppThemeSettings& settings);

// What `load` returns, or the defaults (with a warning in the log) when the stored text cannot be
// read, whatever the failure: a damaged preference must not keep the tool from starting.
template <typename Load> auto loadOrDefaults(Load load, const char* what) -> decltype(load()) {
    try {
        return load();
    } catch (const std::exception& e) {
        logging::log(logging::Level::warning,
                     QStringLiteral("The stored %1 settings cannot be read, using the defaults.")
                         .arg(QLatin1String(what)),
                     QString::fromUtf8(e.what()));
        return {};
    }
}

} // namespace ruzedor::preferences
