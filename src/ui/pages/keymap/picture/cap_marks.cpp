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
        // Green, apart from the warning's yellow and from the accent that fills edited caps.
        return currentTheme().severity(Severity::success).icon;
    case CapMark::attention:
        return currentTheme().severity(Severity::error).icon;
    }
    return {};
}

QColor capOutlineColor(CapMark mark) {
    const QColor badge = capMarkColor(mark);
    if (mark != CapMark::found || currentTheme().dark) {
        return badge;
    }
    return shade(shadesAround(badge), AccentShade::lighter);
}

} // namespace ruzedor::ui
