#pragma once

#include "model/keys/app_keyboard_types.h"
#include "model/keys/host_layout.h"

#include <QString>

namespace ruzedor::preferences {

// How key legends are shown: the host keyboard's language layout and the host platform. A chosen
// xkb layout (any layout of the desktop's keymap database) takes the place of the language.
struct AppKeyboardSettings {
    model::AppKeyboardLanguage language = model::AppKeyboardLanguage::jp;
    model::AppKeyboardPlatform platform = model::AppKeyboardPlatform::windows;
    QString xkbLayout = {}; // empty: the built-in table of `language`
    QString xkbVariant = {};

    friend bool operator==(const AppKeyboardSettings&, const AppKeyboardSettings&) = default;

    // The layout the legends and typed text follow.
    model::HostLayout hostLayout() const;
    // These settings showing `layout`; the built-in "us" and "jp" set the language.
    AppKeyboardSettings withHostLayout(const model::HostLayout& layout) const;

    QString toString() const;
};

// Compact JSON {"language": ..., "platform": ...}, with "xkbLayout" and "xkbVariant" after them
// only when an xkb layout is chosen.
QString encodeAppKeyboardSettings(const AppKeyboardSettings& settings);
// Missing or null fields take their defaults, extra fields are ignored; throws SettingsDecodeError.
AppKeyboardSettings decodeAppKeyboardSettings(const QString& text);

} // namespace ruzedor::preferences
