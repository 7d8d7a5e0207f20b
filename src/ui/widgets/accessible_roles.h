#pragma once

#include <QAccessible>

class QAbstractButton;
class QWidget;

namespace ruzedor::ui {

// Roles a widget class would not tell assistive technology by itself. Qt reports a checkable
// button as a check box and a container as a plain client area; a screen reader then says
// "check box, not checked" for a page of the navigation pane.

// A checkable button that picks one of several pages or items (navigation entries, layer and
// macro buttons): read as a tab, selected while checked, pressed by its action.
void exposeAsTab(QAbstractButton* button);
// The widget holding such buttons: read as a tab list of that name.
void exposeAsTabList(QWidget* container, const QString& name);
// A card drawn over the window that works as a modal dialog: read as a dialog.
void exposeAsDialog(QWidget* widget);
// A message that appears by itself (the error bar): read as an alert, which screen readers
// speak when it shows.
void exposeAsAlert(QWidget* widget);

// Tells assistive technology that a tab button's selection changed (Qt announces only "checked").
void announceSelection(QAbstractButton* button);
// Tells assistive technology that the widget's name changed (a busy message, a rebound key).
void announceNameChange(QWidget* widget);
// Shows an alert (a widget exposed as one) to assistive technology as appearing now.
void announceAlert(QWidget* widget);

} // namespace ruzedor::ui
