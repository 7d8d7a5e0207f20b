#include "ui/pages/keymap/picture/cap_marks.h"

#include "ui/theme/theme_colors.h"

namespace ruzedor::ui {

QColor capMarkColor(CapMark mark) {
    switch (mark) {
    case CapMark::none:
        return {};
    case CapMark::differs:
        return currentTheme().severity(Severity::warning).icon;
    case CapMark::found:
    case CapMark::tested:
        // Green, apart from the warning's yellow and from the accent that fills edited caps.
        return currentTheme().severity(Severity::success).icon;
    case CapMark::attention:
        return currentTheme().severity(Severity::error).icon;
    case CapMark::pending:
        return currentTheme().severity(Severity::informational).icon;
    case CapMark::customized:
        // Violet: apart from the severities' blue, green, yellow and red, in both themes.
        return currentTheme().dark ? QColor(0xC3, 0x9B, 0xF0) : QColor(0x7A, 0x3F, 0xB8);
    }
    return {};
}

QColor capOutlineColor(CapMark mark) {
    const QColor badge = capMarkColor(mark);
    if (mark == CapMark::pending) {
        // Edited caps are filled with the accent: the lightest shade sets the outline apart.
        return shade(currentTheme().accentShades, AccentShade::lightest);
    }
    if ((mark != CapMark::found && mark != CapMark::tested) || currentTheme().dark) {
        return badge;
    }
    return shade(shadesAround(badge), AccentShade::lighter);
}

} // namespace ruzedor::ui
