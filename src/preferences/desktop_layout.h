#pragma once

#include "preferences/app_keyboard_settings.h"

#include <optional>
#include <QString>

namespace ruzedor::preferences {

// The keyboard layout the desktop types with, by xkb name: "de", variant "nodeadkeys".
struct DesktopLayout {
    QString layout;
    QString variant;

    friend bool operator==(const DesktopLayout&, const DesktopLayout&) = default;
};

// Asks the desktop which layout it uses; a seam so tests can give any answer.
class DesktopLayoutProbe {
public:
    virtual ~DesktopLayoutProbe() = default;
    // Nothing when the desktop does not say.
    virtual std::optional<DesktopLayout> currentLayout() const = 0;
};

// The keyboard settings a user starts with when nothing is stored: the desktop's layout when it is
// known ("us" and "jp" are the built-in tables), else the defaults.
AppKeyboardSettings settingsForNewUser(const std::optional<DesktopLayout>& desktop);

// The first layout of the X server's _XKB_RULES_NAMES property: rules, model, layouts, variants and
// options as NUL-separated texts, several layouts separated by commas.
std::optional<DesktopLayout> layoutFromXkbRulesNames(const QByteArray& property);
// The "X11 Layout:" and "X11 Variant:" lines of `localectl status`.
std::optional<DesktopLayout> layoutFromLocalectlStatus(const QString& output);
// XKBLAYOUT= and XKBVARIANT= of /etc/default/keyboard.
std::optional<DesktopLayout> layoutFromDefaultKeyboard(const QString& fileText);

} // namespace ruzedor::preferences
