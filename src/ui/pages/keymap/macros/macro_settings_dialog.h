#pragma once

#include "ui/dialogs/overlay_dialog.h"

#include <functional>

namespace ruzedor::config {
class MacrosEditor;
}

namespace ruzedor::ui {

class Expander;
class NumberBox;

// The wait time and tap time of one macro; every change goes to the macros editor at once.
class MacroSettingsDialog : public OverlayDialog {
    Q_OBJECT
public:
    MacroSettingsDialog(QWidget* anchor, config::MacrosEditor& editor, int macro);

private:
    struct Section {
        QString title;
        QString description;
        QString details;
        QString label;
        int value;
        int defaultValue;
        std::function<void(int)> set;
    };
    // Returns the section's number box; its default button goes to `defaultButton` unless null.
    NumberBox* addSection(const Section& section, QWidget** defaultButton);

    NumberBox* waitBox_ = nullptr;
    NumberBox* tapBox_ = nullptr;
    QWidget* tapDefault_ = nullptr;
};

} // namespace ruzedor::ui
