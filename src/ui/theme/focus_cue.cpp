/*
 * Marks each widget that gains the focus by Tab, shortcut or mouse with whether the keyboard
 * brought it there, by watching the whole application's events. The mark is a property, so style
 * sheet rules and showsFocusCue read the same value. The filter only observes: it returns false on
 * every path, so the event still reaches the widget.
 */
#include "ui/theme/focus_cue.h"

#include <QApplication>
#include <QFocusEvent>
#include <QStyle>
#include <QWidget>

namespace ruzedor::ui {

FocusCue::FocusCue(QObject* parent)
    : QObject(parent) {
    qApp->installEventFilter(this);
}

bool FocusCue::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) {
        return false;
    }
    bool fromKeyboard = false;
    switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        fromKeyboard = true;
        break;
    case Qt::MouseFocusReason:
        fromKeyboard = false;
        break;
    default:
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // An unset property reads as false, so a first focus by mouse needs no restyling.
    if (widget->property(property).toBool() != fromKeyboard) {
        widget->setProperty(property, fromKeyboard);
        // Style sheet selectors read properties when the widget is polished.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
    return false;
}

bool showsFocusCue(const QWidget* widget) {
    return widget->hasFocus() && widget->property(FocusCue::property).toBool();
}

} // namespace ruzedor::ui
