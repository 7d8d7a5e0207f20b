#include "ui/pages/keymap/key_action/key_press_capture.h"

#include "model/keys/host_key_press.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_follower.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace ruzedor::ui {
namespace {

bool isModifierKey(const model::KeyStroke& stroke) {
    return model::modifierBitOfUsage(stroke.key) != 0;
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
    holder->setFocus(Qt::OtherFocusReason);
    holder_ = holder;
    active_ = true;
    qApp->installEventFilter(this);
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
    if (box_) {
        box_->setText(savedText_);
        box_->setStyleSheet(savedStyle_);
        box_->setReadOnly(savedReadOnly_);
        box_->blockSignals(savedSignalsBlocked_);
        box_ = nullptr;
    }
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

void KeyPressCapture::keyPressed(const QKeyEvent& event) {
    if (event.isAutoRepeat()) {
        return;
    }
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        finish();
        Q_EMIT cancelled();
        return;
    }
    const std::optional<model::KeyStroke> stroke =
        model::keyStrokeFromHostPress({event.nativeScanCode(), event.key(), event.modifiers()});
    if (!stroke) {
        pendingModifier_.reset();
        showInBox(unmappedText());
        Q_EMIT unmapped();
        return;
    }
    if (isModifierKey(*stroke)) {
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
    if (event.isAutoRepeat() || !pendingModifier_) {
        return;
    }
    const std::optional<model::KeyStroke> released =
        model::keyStrokeFromHostPress({event.nativeScanCode(), event.key(), event.modifiers()});
    if (!released || !isModifierKey(*released)) {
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
