#pragma once

#include "model/keys/key_stroke.h"

#include <optional>
#include <QKeySequence>
#include <QObject>
#include <QPointer>

class QInputMethodQueryEvent;
class QKeyEvent;
class QLineEdit;
class QToolButton;
class QWidget;

namespace ruzedor::ui {

// Picks key codes by pressing keys on the computer's own keyboard. While active it takes every
// key event of the application before any widget or shortcut sees it, so Enter, Tab and the
// dialog's shortcuts become keys to pick. Keys are read by their scan codes only; no input method
// composes while it runs, so a dead key is picked on its first press. A modifier pressed alone
// counts once it is released without another key in between; a key pressed while modifiers are
// held carries them, by the side of the modifier keys pressed (AltGr is Right Alt). Escape or the
// focus leaving the widget that held it at the start ends the capture.
class KeyPressCapture : public QObject {
    Q_OBJECT
public:
    explicit KeyPressCapture(QObject* parent = nullptr);
    ~KeyPressCapture() override;

    // Captures one key; meanwhile the box shows the prompt in an accent outline and takes no
    // typing. The box gets its text back before `captured` or `cancelled` is emitted.
    void startInBox(QLineEdit* box);
    // Captures every key until Escape, focus loss or stop(); `focusHolder` takes the focus.
    void startContinuous(QWidget* focusHolder);
    // Ends the capture without a signal.
    void stop();
    bool isActive() const { return active_; }

    // The shortcut that starts a capture wherever a press-a-key button is offered.
    static QKeySequence shortcut();
    // A press-a-key button: keyboard icon and tooltip; it takes the focus by Tab only, so a click
    // on it does not take the focus from the widget capturing keys.
    static QToolButton* makeButton(QWidget* parent);
    // Shown when the pressed key has no key code.
    static QString unmappedText();

Q_SIGNALS:
    void captured(ruzedor::model::KeyStroke stroke);
    void cancelled();
    void unmapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(QWidget* holder, bool continuous);
    // Ends the capture and puts the box back as it was.
    void finish();
    // Answers that no input method may take keys; the widget answers the rest of the query.
    bool refuseInputMethod(QObject* watched, QInputMethodQueryEvent& query);
    std::optional<model::KeyStroke> strokeOf(const QKeyEvent& event) const;
    void keyPressed(const QKeyEvent& event);
    void keyReleased(const QKeyEvent& event);
    void showInBox(const QString& text);

    bool active_ = false;
    QPointer<QWidget> holder_;
    QPointer<QLineEdit> box_;
    bool continuous_ = false;
    // A modifier pressed while no other key followed yet.
    std::optional<model::KeyStroke> pendingModifier_;
    // The modifier keys pressed and not yet released since the capture began (modifier bits).
    std::uint8_t heldModifierKeys_ = 0;
    bool answeringQuery_ = false;
    QString savedText_;
    QString savedStyle_;
    bool savedReadOnly_ = false;
    bool savedSignalsBlocked_ = false;
};

} // namespace ruzedor::ui
