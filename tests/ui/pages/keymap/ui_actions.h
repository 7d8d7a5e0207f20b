#pragma once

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

} // namespace ruzedor::ui::testing
