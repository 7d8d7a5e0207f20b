#pragma once

#include "app/settings/app_keyboard_types.h"

#include <QString>

namespace ruzedor::app {

// How key legends are shown: the host keyboard's language layout and the host platform.
struct AppKeyboardSettings {
    AppKeyboardLanguage language = AppKeyboardLanguage::jp;
    AppKeyboardPlatform platform = AppKeyboardPlatform::windows;

    friend bool operator==(const AppKeyboardSettings&, const AppKeyboardSettings&) = default;

    QString toString() const;
};

// Compact JSON {"language": ..., "platform": ...}.
QString encodeAppKeyboardSettings(const AppKeyboardSettings& settings);
// Missing or null fields take their defaults, extra fields are ignored; throws SettingsDecodeError.
AppKeyboardSettings decodeAppKeyboardSettings(const QString& text);

} // namespace ruzedor::app
