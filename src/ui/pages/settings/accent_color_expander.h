#pragma once

#include "ui/widgets/expander.h"

#include <vector>

class QComboBox;

namespace ruzedor::preferences {
class ThemePreferences;
}

namespace ruzedor::ui {

class AccentPaletteButton;

// The accent colour setting: a swatch of the colour in use and the mode (system or user setting)
// in the header, the eight named colours in the body.
class AccentColorExpander : public Expander {
    Q_OBJECT
public:
    explicit AccentColorExpander(preferences::ThemePreferences& settings, QWidget* parent = nullptr);

private:
    void refresh();

    preferences::ThemePreferences& settings_;
    QWidget* swatch_ = nullptr;
    QComboBox* mode_ = nullptr;
    std::vector<AccentPaletteButton*> buttons_;
};

} // namespace ruzedor::ui
