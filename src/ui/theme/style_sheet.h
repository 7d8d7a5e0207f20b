#pragma once

#include "ui/theme/theme_colors.h"

#include <QString>

namespace ruzedor::ui {

// The application-wide style sheet for a theme. Views opt into the shared looks through the
// dynamic property "role" (card, pageTitle, subtitle, secondary, primary, pane, titleBar ...).
QString styleSheetFor(const ThemeColors& colors);

} // namespace ruzedor::ui
