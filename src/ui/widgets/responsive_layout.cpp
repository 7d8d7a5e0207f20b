/*
 * Turns one box layout between a row and a column as its top-level window crosses a width limit. A
 * filter on the host finds the current window whenever the host is shown or gets a new parent, and
 * a second filter on that window passes each new width to apply, which acts only when the state
 * changes.
 */
#include "ui/widgets/responsive_layout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

namespace ruzedor::ui {

ResponsiveLayout::ResponsiveLayout(QWidget* host, QBoxLayout* layout, int windowBreakpoint)
    : QObject(host)
    , host_(host)
    , layout_(layout)
    , breakpoint_(windowBreakpoint) {
    host->installEventFilter(this);
}

bool ResponsiveLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_ && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)) {
        follow(host_->window());
    } else if (watched == window_ && event->type() == QEvent::Resize) {
        apply(static_cast<QResizeEvent*>(event)->size().width());
    }
    return QObject::eventFilter(watched, event);
}

void ResponsiveLayout::follow(QWidget* window) {
    if (window != window_) {
        // The host must keep the filter from the constructor, or later shows and parent changes
        // would go unseen.
        if (window_ != nullptr && window_ != host_) {
            window_->removeEventFilter(this);
        }
        window_ = window;
        if (window != host_) {
            window->installEventFilter(this);
        }
    }
    apply(window->width());
}

void ResponsiveLayout::apply(int windowWidth) {
    const bool stacked = windowWidth < breakpoint_;
    if (stacked == stacked_) {
        return;
    }
    stacked_ = stacked;
    layout_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    Q_EMIT stackedChanged(stacked);
}

} // namespace ruzedor::ui
