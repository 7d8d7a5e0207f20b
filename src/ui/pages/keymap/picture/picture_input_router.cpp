/*
 * Turns events that reach the keyboard picture into events for single caps. `route` sorts them by
 * type, `viewAt` finds the cap from the picture's geometry, and a copy of the event in the cap's
 * own coordinates is sent on. Three guarded pointers carry state between events: the cap under the
 * pointer, the cap that holds a mouse press, and the cap lit up by a drag. Drags are not resent as
 * events; the cap's drop methods are called instead.
 */
#include "ui/pages/keymap/picture/picture_input_router.h"

#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/keycap_view.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace ruzedor::ui {
namespace {

// Only the offset changes: for a cap at (100, 50), the picture's point (110, 55) becomes (10, 5).
QPointF local(const KeycapView* view, const QPointF& position) {
    return position - QPointF(view->pos());
}

// An event a key ignores travels on to its parent, the picture; it must not be routed again.
class Delivery {
public:
    explicit Delivery(bool& flag)
        : flag_(flag) {
        flag_ = true;
    }
    ~Delivery() { flag_ = false; }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

private:
    bool& flag_;
};

bool deliver(bool& delivering, QWidget* view, QEvent* event) {
    const Delivery delivery(delivering);
    return QApplication::sendEvent(view, event);
}

} // namespace

PictureInputRouter::PictureInputRouter(KeyboardPicture& picture)
    : picture_(picture) {
    picture_.setMouseTracking(true);
}

KeycapView* PictureInputRouter::viewAt(const QPointF& position) const {
    const int slot = picture_.geometry().keyAt(position);
    // A negative slot means that no key outline contains the point, as in the gaps between caps.
    return slot < 0 ? nullptr : picture_.keys()[static_cast<std::size_t>(slot)];
}

bool PictureInputRouter::route(QEvent* event) {
    if (delivering_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return forwardMouse(static_cast<QMouseEvent*>(event));
    case QEvent::Leave:
        // The picture still needs its own leave handling, so the event is not reported as
        // consumed.
        hover(nullptr, nullptr);
        return false;
    case QEvent::ToolTip:
        return forwardToolTip(static_cast<QHelpEvent*>(event));
    case QEvent::DragEnter:
        return forwardDragMove(static_cast<QDropEvent*>(event), true);
    case QEvent::DragMove:
        return forwardDragMove(static_cast<QDropEvent*>(event), false);
    case QEvent::DragLeave:
        leaveDrag();
        return true;
    case QEvent::Drop:
        return forwardDrop(static_cast<QDropEvent*>(event));
    default:
        return false;
    }
}

void PictureInputRouter::hover(KeycapView* view, const QMouseEvent* event) {
    if (view == hovered_) {
        return;
    }
    // The old cap gets its leave before the new one gets its enter, so two caps are not hovered at
    // once. The pointer reads as null if the cap has been destroyed meanwhile.
    if (hovered_) {
        QEvent leave(QEvent::Leave);
        deliver(delivering_, hovered_, &leave);
    }
    hovered_ = view;
    if (view != nullptr && event != nullptr) {
        QEnterEvent enter(local(view, event->position()), event->scenePosition(), event->globalPosition());
        deliver(delivering_, view, &enter);
        picture_.setCursor(view->cursor());
    } else {
        picture_.unsetCursor();
    }
}

bool PictureInputRouter::forwardMouse(QMouseEvent* event) {
    KeycapView* under = viewAt(event->position());
    if (event->type() == QEvent::MouseMove && event->buttons() == Qt::NoButton) {
        // A press whose release never came back (a drag took it) ends here.
        grabbed_ = nullptr;
    }
    // While a cap holds the press, hovering stands still, so dragging across other caps sends them
    // no enter or leave.
    if (!grabbed_) {
        hover(under, event);
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        grabbed_ = under;
    }
    // The target is taken before the grab is cleared, so the release still reaches the pressed
    // cap. Press on A, move to B and release: A gets the release with a position outside itself,
    // then the hover moves on to B.
    KeycapView* target = grabbed_ ? grabbed_.data() : under;
    if (event->type() == QEvent::MouseButtonRelease) {
        grabbed_ = nullptr;
    }
    if (target == nullptr) {
        return false;
    }
    QMouseEvent forwarded(event->type(), local(target, event->position()), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                          event->pointingDevice());
    deliver(delivering_, target, &forwarded);
    if (event->type() == QEvent::MouseButtonRelease) {
        hover(viewAt(event->position()), event);
    }
    return true;
}

bool PictureInputRouter::forwardToolTip(QHelpEvent* event) {
    KeycapView* view = viewAt(event->pos());
    if (view == nullptr) {
        QToolTip::hideText();
        return true;
    }
    QHelpEvent forwarded(QEvent::ToolTip, local(view, event->pos()).toPoint(), event->globalPos());
    deliver(delivering_, view, &forwarded);
    return true;
}

bool PictureInputRouter::forwardDragMove(QDropEvent* event, bool entering) {
    KeycapView* view = viewAt(event->position());
    // Asked again on each move, because the answer also decides whether this move is accepted,
    // even when the highlighted cap stays the same.
    const bool accepted = view != nullptr && view->acceptsDrop(event->mimeData());
    if (view != dragged_) {
        leaveDrag();
        // A cap that refuses the data is not remembered, so `dragged_` is either null or a cap
        // whose drop highlight is on.
        dragged_ = accepted ? view : nullptr;
        if (dragged_) {
            dragged_->setDropHover(true);
        }
    }
    if (entering) {
        // The picture takes the drag as a whole so it keeps hearing about moves between keys.
        event->acceptProposedAction();
    } else if (accepted) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
    return true;
}

void PictureInputRouter::leaveDrag() {
    if (dragged_) {
        dragged_->setDropHover(false);
    }
    dragged_ = nullptr;
}

bool PictureInputRouter::forwardDrop(QDropEvent* event) {
    // No leave event follows a drop, so the highlight has to be cleared here, whether or not the
    // cap takes the data.
    leaveDrag();
    KeycapView* view = viewAt(event->position());
    if (view != nullptr && view->dropData(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
    return true;
}

} // namespace ruzedor::ui
