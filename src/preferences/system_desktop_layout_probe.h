#pragma once

#include "preferences/desktop_layout.h"

namespace ruzedor::preferences {

// The desktop's layout as this computer tells it: the X server's keymap names (X11, and Wayland
// desktops through Xwayland), else the system's console and X11 setting from `localectl status`,
// else /etc/default/keyboard.
class SystemDesktopLayoutProbe : public DesktopLayoutProbe {
public:
    std::optional<DesktopLayout> currentLayout() const override;
};

} // namespace ruzedor::preferences
