#pragma once

#include "app/settings/app_keyboard_settings.h"
#include "app/settings/settings_repositories.h"

#include <QObject>

namespace ruzedor::app {

// Holds the keyboard preferences; every change is stored at once and then published.
class AppKeyboardNotifier : public QObject {
    Q_OBJECT
public:
    // Starts from the stored settings, or from the defaults (with a warning in the log) when they are
    // unreadable.
    explicit AppKeyboardNotifier(AppKeyboardSettingsRepository repository, QObject* parent = nullptr);

    const AppKeyboardSettings& settings() const { return settings_; }

    void setPlatform(AppKeyboardPlatform platform);
    void setLanguage(AppKeyboardLanguage language);

Q_SIGNALS:
    void changed(const ruzedor::app::AppKeyboardSettings& settings);

private:
    void update(const AppKeyboardSettings& settings);

    AppKeyboardSettingsRepository repository_;
    AppKeyboardSettings settings_;
};

} // namespace ruzedor::app
