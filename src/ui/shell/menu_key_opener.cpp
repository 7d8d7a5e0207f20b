#include "ui/shell/menu_key_opener.h"

#include "ui/dialogs/overlay_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace ruzedor::ui {

MenuKeyOpener::MenuKeyOpener(QToolButton& button)
    : QObject(&button)
    , button_(button) {
    qApp->installEventFilter(this);
}

bool MenuKeyOpener::isForButtonsWindow(QObject* watched) const {
    // Only keys that reached the window itself count: a widget that used the key (a key capture
    // taking Alt for a binding, say) keeps it from propagating up. The keys typed in an overlay
    // dialog's card reach the window as well, so the open dialog is asked about.
    return watched == button_.window() && !isBehindDialog(button_) &&
           QApplication::activePopupWidget() == nullptr;
}

bool MenuKeyOpener::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) {
            break;
        }
        if (!isForButtonsWindow(watched)) {
            // Another key while Alt is held (Alt+D, AltGr+Q) makes it no lone Alt.
            if (key->key() != Qt::Key_Alt) {
                altAlone_ = false;
            }
            break;
        }
        altAlone_ = key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && button_.isEnabled()) {
            open();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Seen first by the focused widget, then by each parent it passes up to: only the window's
        // turn counts.
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat() && isForButtonsWindow(watched) &&
            std::exchange(altAlone_, false) && button_.isEnabled()) {
            open();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::ApplicationStateChange:
        // Alt held for a click or a drag, or while the window lost the focus, is no menu request.
        altAlone_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void MenuKeyOpener::open() {
    // The menu runs its own event loop: open it once this key event is done.
    QTimer::singleShot(0, &button_, [this] {
        if (button_.isVisible() && button_.isEnabled()) {
            button_.showMenu();
        }
    });
}

} // namespace ruzedor::ui
