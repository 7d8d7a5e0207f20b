#include "ui/pages/keymap/key_action/key_press_capture.h"

#include "model/keys/host_key_press.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_follower.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace ruzedor::ui {
namespace {

bool isModifierKey(const model::KeyStroke& stroke) {
    return model::modifierBitOfUsage(stroke.key) != 0;
}

// Input methods compose dead keys and other characters out of key presses they keep to
// themselves; while capturing, every press is a key, so none may take one. The input method asks
// again whether the focused widget takes it; starting a capture also drops what it was composing.
void askInputMethodAgain(bool dropComposing) {
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    if (dropComposing) {
        inputMethod->reset();
    }
    inputMethod->update(Qt::ImEnabled);
}

QString promptText() {
    //% "Press a key…"
    return qtTrId("keyPressCapture.prompt");
}

} // namespace

KeyPressCapture::KeyPressCapture(QObject* parent)
    : QObject(parent) {}

KeyPressCapture::~KeyPressCapture() {
    stop();
}

QKeySequence KeyPressCapture::shortcut() {
    return QKeySequence(Qt::CTRL | Qt::Key_K);
}

QToolButton* KeyPressCapture::makeButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setProperty("role", QStringLiteral("command"));
    followTheme(button,
                [button] { button->setIcon(tintedIcon(QStringLiteral("keyboard"), currentTheme().text)); });
    //% "Press a key on your keyboard to pick it (%1)"
    button->setToolTip(
        qtTrId("keyPressCapture.button.tooltip").arg(shortcut().toString(QKeySequence::NativeText)));
    //% "Press a key"
    button->setAccessibleName(qtTrId("keyPressCapture.button"));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QString KeyPressCapture::unmappedText() {
    //% "No key code for this key"
    return qtTrId("keyPressCapture.unmapped");
}

void KeyPressCapture::startInBox(QLineEdit* box) {
    stop();
    box_ = box;
    savedText_ = box->text();
    savedStyle_ = box->styleSheet();
    savedReadOnly_ = box->isReadOnly();
    // The prompt is no search and no typed text: nobody listening to the box hears it.
    savedSignalsBlocked_ = box->blockSignals(true);
    box->setReadOnly(true);
    box->setStyleSheet(
        QStringLiteral("QLineEdit { border: 2px solid %1; }").arg(currentTheme().accent.name()));
    showInBox(promptText());
    begin(box, false);
}

void KeyPressCapture::startContinuous(QWidget* focusHolder) {
    stop();
    begin(focusHolder, true);
}

void KeyPressCapture::begin(QWidget* holder, bool continuous) {
    continuous_ = continuous;
    pendingModifier_.reset();
    heldModifierKeys_ = 0;
    holder->setFocus(Qt::OtherFocusReason);
    holder_ = holder;
    active_ = true;
    qApp->installEventFilter(this);
    askInputMethodAgain(true);
}

void KeyPressCapture::stop() {
    if (isActive()) {
        finish();
    }
}

void KeyPressCapture::finish() {
    qApp->removeEventFilter(this);
    active_ = false;
    holder_ = nullptr;
    pendingModifier_.reset();
    heldModifierKeys_ = 0;
    if (box_) {
        box_->setText(savedText_);
        box_->setStyleSheet(savedStyle_);
        box_->setReadOnly(savedReadOnly_);
        box_->blockSignals(savedSignalsBlocked_);
        box_ = nullptr;
    }
    askInputMethodAgain(false);
}

void KeyPressCapture::showInBox(const QString& text) {
    if (box_) {
        box_->setText(text);
    }
}

bool KeyPressCapture::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepted, no shortcut fires: the key comes as a press instead.
        event->accept();
        return true;
    case QEvent::KeyPress:
        keyPressed(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease:
        keyReleased(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::InputMethodQuery:
        return refuseInputMethod(watched, static_cast<QInputMethodQueryEvent&>(*event));
    case QEvent::InputMethod:
        // Text an input method still had on its way: nothing is typed while keys are picked.
        return true;
    case QEvent::FocusOut:
        if (watched == holder_) {
            finish();
            Q_EMIT cancelled();
        }
        return false;
    default:
        return false;
    }
}

bool KeyPressCapture::refuseInputMethod(QObject* watched, QInputMethodQueryEvent& query) {
    if (answeringQuery_ || !query.queries().testFlag(Qt::ImEnabled)) {
        return false;
    }
    // The widget answers the rest of the query; only the input method's way in is closed.
    answeringQuery_ = true;
    QCoreApplication::sendEvent(watched, &query);
    answeringQuery_ = false;
    query.setValue(Qt::ImEnabled, false);
    query.accept();
    return true;
}

std::optional<model::KeyStroke> KeyPressCapture::strokeOf(const QKeyEvent& event) const {
    return model::keyStrokeFromHostPress(
        {event.nativeScanCode(), event.key(), event.modifiers(), heldModifierKeys_});
}

void KeyPressCapture::keyPressed(const QKeyEvent& event) {
    if (event.isAutoRepeat()) {
        return;
    }
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        finish();
        Q_EMIT cancelled();
        return;
    }
    const std::optional<model::KeyStroke> stroke = strokeOf(event);
    if (!stroke) {
        pendingModifier_.reset();
        showInBox(unmappedText());
        Q_EMIT unmapped();
        return;
    }
    if (isModifierKey(*stroke)) {
        heldModifierKeys_ |= model::modifierBitOfUsage(stroke->key);
        // Decided on release: alone it is the key, followed by another key it is a modifier bit.
        pendingModifier_ = stroke;
        return;
    }
    pendingModifier_.reset();
    if (!continuous_) {
        finish();
    }
    Q_EMIT captured(*stroke);
}

void KeyPressCapture::keyReleased(const QKeyEvent& event) {
    if (event.isAutoRepeat()) {
        return;
    }
    const std::optional<model::KeyStroke> released = strokeOf(event);
    if (!released || !isModifierKey(*released)) {
        return;
    }
    heldModifierKeys_ &= static_cast<std::uint8_t>(~model::modifierBitOfUsage(released->key));
    if (!pendingModifier_) {
        return;
    }
    const model::KeyStroke stroke = *pendingModifier_;
    pendingModifier_.reset();
    if (!continuous_) {
        finish();
    }
    Q_EMIT captured(stroke);
}

} // namespace ruzedor::ui
