#pragma once

#include "preferences/app_keyboard_settings.h"

#include <QObject>

class QSettings;

namespace ruzedor::preferences {

// Holds the keyboard preferences; every change is stored at once and then published.
class KeyboardPreferences : public QObject {
    Q_OBJECT
public:
    // Starts from the stored settings, or from the defaults (with a warning in the log) when they are
    // unreadable. The store must outlive this object.
    explicit KeyboardPreferences(QSettings& store, QObject* parent = nullptr);

    const AppKeyboardSettings& settings() const { return settings_; }

    void setPlatform(model::AppKeyboardPlatform platform);
    void setLanguage(model::AppKeyboardLanguage language);

Q_SIGNALS:
    void changed(const ruzedor::preferences::AppKeyboardSettings& settings);

private:
    void update(const AppKeyboardSettings& settings);

    QSettings& store_;
    AppKeyboardSettings settings_;
};

} // namespace ruzedor::preferences
