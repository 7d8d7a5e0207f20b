#pragma once

#include "model/keys/app_keyboard_types.h"

#include <QString>

namespace ruzedor::preferences {

// How key legends are shown: the host keyboard's language layout and the host platform.
struct AppKeyboardSettings {
    model::AppKeyboardLanguage language = model::AppKeyboardLanguage::jp;
    model::AppKeyboardPlatform platform = model::AppKeyboardPlatform::windows;

    friend bool operator==(const AppKeyboardSettings&, const AppKeyboardSettings&) = default;

    QString toString() const;
};

// Compact JSON {"language": ..., "platform": ...}.
QString encodeAppKeyboardSettings(const AppKeyboardSettings& settings);
// Missing or null fields take their defaults, extra fields are ignored; throws SettingsDecodeError.
AppKeyboardSettings decodeAppKeyboardSettings(const QString& text);

} // namespace ruzedor::preferences
