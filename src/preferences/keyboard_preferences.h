#pragma once

#include "preferences/app_keyboard_settings.h"

#include <QObject>

class QSettings;

namespace ruzedor::preferences {

class DesktopLayoutProbe;

// Holds the keyboard preferences; every change is stored at once and then published.
class KeyboardPreferences : public QObject {
    Q_OBJECT
public:
    // Starts from the stored settings, or from the defaults (with a warning in the log) when they are
    // unreadable. With nothing stored, a new user starts from the desktop's layout when `desktop`
    // tells it; that start is not stored, so only the user's own choice ever is. The store must
    // outlive this object.
    explicit KeyboardPreferences(QSettings& store, const DesktopLayoutProbe* desktop = nullptr,
                                 QObject* parent = nullptr);

    const AppKeyboardSettings& settings() const { return settings_; }

    void setPlatform(model::AppKeyboardPlatform platform);
    // One of the built-in tables.
    void setLanguage(model::AppKeyboardLanguage language);
    // Any layout, built-in or xkb; the platform stays.
    void setHostLayout(const model::HostLayout& layout);

Q_SIGNALS:
    void changed(const ruzedor::preferences::AppKeyboardSettings& settings);

private:
    void update(const AppKeyboardSettings& settings);

    QSettings& store_;
    AppKeyboardSettings settings_;
};

} // namespace ruzedor::preferences
