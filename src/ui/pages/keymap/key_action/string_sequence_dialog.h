#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/key_presses_from_text.h"
#include "ui/dialogs/overlay_dialog.h"

#include <functional>
#include <vector>

// After a Qt header: moc must not meet <compare>, which this pulls in, before the library's setup.
#include "model/records/macro_room.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ruzedor::ui {

class FlowLayout;
class KeyLegends;

// Turns typed text into key presses for a macro: previews them as caps while the user types,
// names the characters the host layout cannot type, says when the macro cannot take them all,
// and hands them over on "Insert to macro".
class StringSequenceDialog : public OverlayDialog {
    Q_OBJECT
public:
    using Translate = std::function<model::TextKeyPresses(const QString& text)>;
    using OnInsert = std::function<void(const std::vector<model::Behavior>& keyPresses)>;

    StringSequenceDialog(QWidget* anchor, const KeyLegends& legends, Translate translate,
                         model::MacroRoom room, OnInsert onInsert);

    QLineEdit* textBox() const { return text_; }
    const std::vector<model::Behavior>& preview() const { return preview_; }

private:
    void showPreview(const QString& text);

    const KeyLegends& legends_;
    Translate translate_;
    model::MacroRoom room_;
    OnInsert onInsert_;
    QLineEdit* text_ = nullptr;
    QWidget* caps_ = nullptr;
    FlowLayout* capsLayout_ = nullptr;
    // The cut notice; hidden while everything fits.
    QLabel* notice_ = nullptr;
    // The characters left out; hidden while every one can be typed.
    QLabel* untypable_ = nullptr;
    QPushButton* insert_ = nullptr;
    std::vector<model::Behavior> preview_;
};

} // namespace ruzedor::ui
