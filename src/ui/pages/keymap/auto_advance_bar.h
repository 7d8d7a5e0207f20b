#pragma once

#include <QWidget>

// After a Qt header, as moc wants its own setup first.
#include "model/keys/key_stroke.h"

class QLabel;
class QPushButton;

namespace ruzedor::ui {

class KeyboardPicture;
class KeyPressCapture;

// Auto-advance on a keyboard picture: while its toggle is on, every key pressed on the computer's
// keyboard is reported for the picture's focused key (the owner binds it and moves the focus on),
// with a hint of how to stop. Escape, the toggle or the picture losing the focus ends it.
class AutoAdvanceBar : public QWidget {
    Q_OBJECT
public:
    // The toggle's shortcut works while the focus is inside `shortcutScope`.
    AutoAdvanceBar(KeyboardPicture& picture, QWidget& shortcutScope, QWidget* parent = nullptr);

    QPushButton* toggle() const { return toggle_; }
    bool isActive() const;
    void setActive(bool active);

Q_SIGNALS:
    void keyPressed(ruzedor::model::KeyStroke stroke);

private:
    void showHint(const QString& text);
    void showToggleIcon();

    KeyboardPicture& picture_;
    QPushButton* toggle_ = nullptr;
    QLabel* hint_ = nullptr;
    KeyPressCapture* capture_ = nullptr;
};

} // namespace ruzedor::ui
