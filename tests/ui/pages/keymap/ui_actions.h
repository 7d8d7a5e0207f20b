#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>

class QAbstractItemView;
class QComboBox;
class QWidget;

namespace ruzedor::ui {
class KeyCodePicker;
class KeyboardPicture;
} // namespace ruzedor::ui

namespace ruzedor::ui::testing {

// What a user does, done through the widgets' real input paths.

// Opens the combo box's list and clicks the item with this text; false when there is none.
bool chooseComboItem(QComboBox* combo, const QString& text);
// Clicks a row of a list view.
void clickRow(QAbstractItemView* view, int row);
// Types into the key code picker and clicks the first suggestion; false without suggestions.
bool pickKey(KeyCodePicker* picker, const QString& typed);
// The centre of a keymap index's key in picture coordinates.
QPoint keyCentre(const KeyboardPicture* picture, int keymapIndex);
void clickKey(KeyboardPicture* picture, int keymapIndex);
void leftClick(QWidget* widget);
// A key event as the window system sends it, with a scan code (XKB key code), the Qt key of some
// layout and a time stamp, to the focused widget (else to `window`).
void sendHostKey(QWidget* window, QEvent::Type type, Qt::Key key, quint32 scanCode, ulong at,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace ruzedor::ui::testing
