#pragma once

#include "model/keys/app_keyboard_types.h"

#include <optional>
#include <QString>

namespace ruzedor::model {

// The computer's keyboard layout the legends and typed text follow: one of the built-in US and
// Japanese tables, or any layout of the desktop's keymap database by its xkb name and variant.
// The platform names the modifiers (Win or Cmd) either way.
struct HostLayout {
    AppKeyboardLanguage builtin = AppKeyboardLanguage::us; // used when xkbLayout is empty
    QString xkbLayout;
    QString xkbVariant;
    AppKeyboardPlatform platform = AppKeyboardPlatform::windows;

    friend bool operator==(const HostLayout&, const HostLayout&) = default;

    bool isBuiltin() const { return xkbLayout.isEmpty(); }

    // xkb's way of writing it: "us", "jp", "de", "us(dvorak)".
    QString name() const;

    static HostLayout builtinLayout(AppKeyboardLanguage language,
                                    AppKeyboardPlatform platform = AppKeyboardPlatform::windows);
    // A layout by xkb name and variant; plain "us" and "jp" are the built-in tables.
    static HostLayout fromXkb(const QString& layout, const QString& variant,
                              AppKeyboardPlatform platform = AppKeyboardPlatform::windows);
};

// Reads "de" or "us(dvorak)"; nothing for text that is not of that form. Whether xkb knows the
// name is a question for hostLayoutIsAvailable.
std::optional<HostLayout> hostLayoutFromName(const QString& name,
                                             AppKeyboardPlatform platform = AppKeyboardPlatform::windows);

} // namespace ruzedor::model
