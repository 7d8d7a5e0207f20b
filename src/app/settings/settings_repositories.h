#pragma once

#include "app/logging/log.h"
#include "app/settings/app_keyboard_settings.h"
#include "app/settings/app_theme_settings.h"
#include "app/settings/settings_json.h"

#include <exception>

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

// The stored record, or the defaults (with a warning in the log) when the stored text cannot be read,
// whatever the failure: a damaged preference must not keep the tool from starting.
template <typename Repository>
auto loadOrDefaults(const Repository& repository, const char* what) -> decltype(repository.load()) {
    try {
        return repository.load();
    } catch (const std::exception& e) {
        logging::log(logging::Level::warning,
                     QStringLiteral("The stored %1 settings cannot be read, using the defaults.")
                         .arg(QLatin1String(what)),
                     QString::fromUtf8(e.what()));
        return {};
    }
}

} // namespace ruzedor::app
