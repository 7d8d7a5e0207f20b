#pragma once

#include <functional>

class QWidget;

namespace ruzedor::ui {

// Runs `refresh` now and again whenever `widget` gets the theme's new style (a theme or accent
// switch, or the system's colours changing in system mode), for looks the style sheet cannot give:
// tinted icons above all. Ends with the widget.
void followTheme(QWidget* widget, std::function<void()> refresh);

} // namespace ruzedor::ui
