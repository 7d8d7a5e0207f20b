/*
 * Drives widgets with synthetic mouse and key events, so that tests pass through the same handlers
 * as real input. The combo box and key picker helpers wait up to two seconds for their popup and
 * then share one row click; they return false when the text, the suggestions or the popup do not
 * appear. Host keys are built by hand because they need a scan code and time stamp of the caller's
 * choice.
 */
#include "ui_actions.h"

#include "support/child_widget.h"
#include "ui/pages/keymap/key_action/key_code_picker.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

namespace ruzedor::ui::testing {

using test::child;

bool chooseComboItem(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    if (row < 0) {
        return false;
    }
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000)) {
        return false;
    }
    // A click lands only on a visible row, so a long list is scrolled before the row's rectangle
    // is read.
    view->scrollTo(view->model()->index(row, 0));
    clickRow(view, row);
    // Success needs both: the popup has closed and the clicked row has become the current one.
    return QTest::qWaitFor([view] { return !view->isVisible(); }, 2000) && combo->currentIndex() == row;
}

void clickRow(QAbstractItemView* view, int row) {
    const QRect item = view->visualRect(view->model()->index(row, 0));
    // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the
    // view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
}

bool pickKey(KeyCodePicker* picker, const QString& typed) {
    picker->textBox()->setFocus();
    QTest::keyClicks(picker->textBox(), typed);
    const QCompleter* completer = child<QCompleter>(picker, "keyCompleter");
    QAbstractItemView* popup = completer->popup();
    if (completer->model()->rowCount() == 0 ||
        !QTest::qWaitFor([popup] { return popup->isVisible(); }, 2000)) {
        return false;
    }
    clickRow(popup, 0);
    return true;
}

QPoint keyCentre(const KeyboardPicture* picture, int keymapIndex) {
    // The geometry stores keys by slot, which need not equal the keymap index, so the index is
    // translated first.
    const int slot = picture->geometry().slotOf(keymapIndex);
    return picture->geometry().keys().at(static_cast<std::size_t>(slot)).box.center().toPoint();
}

void clickKey(KeyboardPicture* picture, int keymapIndex) {
    QTest::mouseClick(picture, Qt::LeftButton, {}, keyCentre(picture, keymapIndex));
}

void leftClick(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void sendHostKey(QWidget* window, QEvent::Type type, Qt::Key key, quint32 scanCode, ulong at,
                 Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0);
    event.setTimestamp(at);
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
    // sendEvent() delivers before it returns, so the event can live on the stack.
    QApplication::sendEvent(target, &event);
}

} // namespace ruzedor::ui::testing
