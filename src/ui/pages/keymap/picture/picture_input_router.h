#pragma once

#include <QPointer>

class QDropEvent;
class QEvent;
class QHelpEvent;
class QMouseEvent;

namespace ruzedor::ui {

class KeyboardPicture;
class KeycapView;

// Delivers a picture's pointer, tooltip and drag events to the key under the pointer, found by
// the keys' outlines, as if the key view received them itself: enter and leave as the pointer
// crosses keys, presses with an implicit grab until release, drags entering and leaving keys.
class PictureInputRouter {
public:
    explicit PictureInputRouter(KeyboardPicture& picture);

    // True when the event was delivered to a key (or consumed on its behalf).
    bool route(QEvent* event);

private:
    KeycapView* viewAt(const QPointF& position) const;
    void hover(KeycapView* view, const QMouseEvent* event);
    bool forwardMouse(QMouseEvent* event);
    bool forwardToolTip(QHelpEvent* event);
    bool forwardDragMove(QDropEvent* event, bool entering);
    void leaveDrag();
    bool forwardDrop(QDropEvent* event);

    KeyboardPicture& picture_;
    QPointer<KeycapView> hovered_;
    QPointer<KeycapView> grabbed_;
    QPointer<KeycapView> dragged_;
    bool delivering_ = false;
};

} // namespace ruzedor::ui
