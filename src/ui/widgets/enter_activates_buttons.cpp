/*
 * Installs itself on the application object and turns an Enter press on the focused, enabled
 * button into a click, consuming the key; other events go on to their targets.
 */
#include "ui/widgets/enter_activates_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace ruzedor::ui {

EnterActivatesButtons::EnterActivatesButtons(QObject* parent)
    : QObject(parent) {
    qApp->installEventFilter(this);
}

bool EnterActivatesButtons::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Auto-repeat is refused so a held key clicks once; the keypad flag is masked out because the
    // numeric Enter carries it.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat() ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    QAbstractButton* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr) {
        button = qobject_cast<QToolButton*>(watched);
    }
    if (button == nullptr || !button->isEnabled() || button != QApplication::focusWidget()) {
        return false;
    }
    button->click();
    return true;
}

} // namespace ruzedor::ui
