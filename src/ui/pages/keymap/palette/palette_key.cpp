/*
 * Draws a small keycap that carries one behavior and can be dragged away. A left press records its
 * position, and the move handler starts the drag once the pointer has gone far enough. Return,
 * Enter and Space take the activate() route instead, which emits a signal and starts no drag.
 */
#include "ui/pages/keymap/palette/palette_key.h"

#include "model/behavior/behavior_drop.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace ruzedor::ui {

KeycapLook PaletteKey::paletteLook() {
    KeycapLook look;
    look.color = QColor(9, 9, 9);
    look.borderColor = Qt::white;
    look.borderWidth = 0.2;
    look.cornerRadius = 4;
    look.captionSize = 11;
    look.legendSize = 11;
    look.suppressModifierMarker = true;
    return look;
}

PaletteKey::PaletteKey(const KeyLegends& legends, model::KeycapShape shape, const model::Behavior& behavior,
                       QWidget* parent)
    : KeycapView(legends, paletteLook(), std::move(shape), parent) {
    setBehavior(behavior);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PaletteKey::setMatching(bool matching) {
    if (matching != matching_) {
        matching_ = matching;
        update();
    }
}

QMimeData* PaletteKey::mimeData() const {
    auto* data = new QMimeData;
    data->setData(model::behaviorMimeType(), model::behaviorDragPayload(behavior()));
    return data;
}

double PaletteKey::capOpacity() const {
    // Dimming wins over hover, so a key that does not match looks the same under the pointer.
    if (!matching_) {
        return 0.1;
    }
    return isHovered() ? 0.5 : 1.0;
}

void PaletteKey::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    pressedAt_ = event->position().toPoint();
}

void PaletteKey::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    // Horizontal and vertical travel add up: with a distance of 10, moving 6 right and 4 down
    // starts the drag.
    if ((event->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared first, because the drag blocks until it ends and the same press must not start a
        // second one.
        pressed_ = false;
        startDrag();
    }
}

void PaletteKey::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return activate();
    default:
        return KeycapView::keyPressEvent(event);
    }
}

void PaletteKey::focusInEvent(QFocusEvent* event) {
    setFocusMarked(true);
    KeycapView::focusInEvent(event);
}

void PaletteKey::focusOutEvent(QFocusEvent* event) {
    setFocusMarked(false);
    KeycapView::focusOutEvent(event);
}

void PaletteKey::startDrag() {
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData());
    const QPixmap image = capPixmap();
    drag->setPixmap(image);
    // The image size is in device pixels: 90 wide at ratio 2 gives 90 / 4 = 22.5, rounded to 23,
    // the middle of a 45-wide cap.
    drag->setHotSpot(QPoint(image.width(), image.height()) / (2 * image.devicePixelRatio()));
    drag->exec(Qt::CopyAction);
    // The pointer left with the drag; no leave event follows.
    clearHover();
}

} // namespace ruzedor::ui
