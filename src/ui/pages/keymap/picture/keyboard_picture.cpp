/*
 * Builds one cap view per key of the geometry, in the same order, so a slot number indexes both
 * the geometry's keys and the views. Scaling computes a new geometry and places the same views
 * again, which is why the focus slot survives it. Events are offered to the input router first and
 * reach the widget's own handling only when the router declines them. Arrow keys, Home and End
 * change the focus slot, and the view at that slot draws the ring.
 */
#include "ui/pages/keymap/picture/keyboard_picture.h"

#include "ui/pages/keymap/picture/keycap_accessible.h"
#include "ui/pages/keymap/picture/keycap_view.h"
#include "ui/pages/keymap/picture/picture_input_router.h"

#include <algorithm>
#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

namespace ruzedor::ui {
namespace {

// Room around each cap inside its view for the focus ring.
constexpr double ringRoom = 4;

} // namespace

// geometry_ is built from spec_, not from the parameter that was moved away, so spec_ must stay
// declared before it.
KeyboardPicture::KeyboardPicture(PictureSpec spec, const KeyBuilder& build, QWidget* parent)
    : QWidget(parent)
    , spec_(std::move(spec))
    , geometry_(spec_.layout, spec_.viewShape, spec_.padding) {
    installKeycapAccessibility();
    for (const model::PictureKey& key : geometry_.keys()) {
        KeycapView* view = build(key.keymapIndex, key.shape, this);
        // The picture finds the key under the pointer itself: bounding boxes of odd-shaped keys
        // overlap their neighbours.
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A mouse event sent to a view and ignored there would otherwise travel up to the picture,
        // which would offer it to the router again.
        view->setAttribute(Qt::WA_NoMousePropagation);
        keys_.push_back(view);
    }
    placeKeys();
    // Created last: adding child views and fixing the size can already send events here, and
    // event() passes the router by while it is null.
    router_ = std::make_unique<PictureInputRouter>(*this);
}

void KeyboardPicture::setScale(double scale) {
    // A scale of zero or less would leave no picture to draw and is ignored; an unchanged scale
    // would only make every cap prepare its drawing again.
    if (scale <= 0 || qFuzzyCompare(scale, scale_)) {
        return;
    }
    scale_ = scale;
    geometry_ = model::PictureGeometry(spec_.layout, spec_.viewShape, spec_.padding, scale_);
    placeKeys();
    update();
}

void KeyboardPicture::placeKeys() {
    setFixedSize(sizeHint());
    for (std::size_t slot = 0; slot < keys_.size(); ++slot) {
        const model::PictureKey& key = geometry_.keys()[slot];
        KeycapView* view = keys_[slot];
        // The frame is the cap's box plus the ring room, rounded outward to whole pixels, while
        // the cap keeps its fractional place inside. A box 40 wide starting at x 10.5 gives a
        // frame from 6 to 55 with the cap at 4.5 in it. The ring room does not grow with the
        // scale.
        const QRect frame = key.box.adjusted(-ringRoom, -ringRoom, ringRoom, ringRoom).toAlignedRect();
        view->setGeometry(frame);
        view->setCapRect(key.box.translated(-frame.topLeft()));
        view->setScale(scale_);
    }
}

KeyboardPicture::~KeyboardPicture() = default;

KeycapView* KeyboardPicture::keyAt(int keymapIndex) const {
    const int slot = geometry_.slotOf(keymapIndex);
    return slot < 0 ? nullptr : keys_[static_cast<std::size_t>(slot)];
}

void KeyboardPicture::setKeyboardNavigation(bool enabled) {
    navigation_ = enabled;
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

int KeyboardPicture::focusedIndex() const {
    return focusSlot_ < 0 ? -1 : geometry_.keys()[static_cast<std::size_t>(focusSlot_)].keymapIndex;
}

QSize KeyboardPicture::sizeHint() const {
    return (spec_.size * scale_).toSize();
}

void KeyboardPicture::paintEvent(QPaintEvent*) {
    if (spec_.body) {
        // The body is vector drawing: scaled by the painter it stays sharp.
        QPainter painter(this);
        painter.scale(scale_, scale_);
        spec_.body(painter, spec_.size);
    }
}

bool KeyboardPicture::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // Pointer use hides the ring until the keyboard is used again.
        keyboardDriven_ = false;
        // Only the ring goes; focusSlot_ stays, so the next arrow key moves on from the key
        // focused last.
        markFocus(false);
    }
    if (router_ && router_->route(event)) {
        return true;
    }
    return QWidget::event(event);
}

void KeyboardPicture::keyPressEvent(QKeyEvent* event) {
    if (!navigation_ || keys_.empty()) {
        return QWidget::keyPressEvent(event);
    }
    switch (event->key()) {
    case Qt::Key_Left:
        return moveFocus(model::PictureDirection::left);
    case Qt::Key_Right:
        return moveFocus(model::PictureDirection::right);
    case Qt::Key_Up:
        return moveFocus(model::PictureDirection::up);
    case Qt::Key_Down:
        return moveFocus(model::PictureDirection::down);
    case Qt::Key_Home:
        return moveFocusToRowEnd(model::PictureDirection::left);
    case Qt::Key_End:
        return moveFocusToRowEnd(model::PictureDirection::right);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With the flag set before the activation, focusInEvent shows the ring again should the
        // activation take the focus away and give it back.
        keyboardDriven_ = true;
        if (focusSlot_ >= 0) {
            keys_[static_cast<std::size_t>(focusSlot_)]->activate();
        }
        return;
    default:
        return QWidget::keyPressEvent(event);
    }
}

// Without a focused key any direction lands on slot 0, which exists because keyPressEvent turns
// empty pictures away.
void KeyboardPicture::moveFocus(model::PictureDirection direction) {
    placeFocus(focusSlot_ < 0 ? 0 : geometry_.neighbour(focusSlot_, direction));
}

void KeyboardPicture::moveFocusToRowEnd(model::PictureDirection direction) {
    placeFocus(focusSlot_ < 0 ? 0 : geometry_.rowEnd(focusSlot_, direction));
}

// markFocus works on focusSlot_, so the old key must lose its ring before the slot changes;
// otherwise two caps would show one. The slot must be a valid index into keys_.
void KeyboardPicture::placeFocus(int slot) {
    keyboardDriven_ = true;
    markFocus(false);
    focusSlot_ = slot;
    markFocus(true);
    announceFocus();
}

void KeyboardPicture::showFocusRing() {
    if (keys_.empty()) {
        return;
    }
    keyboardDriven_ = true;
    // Turns the -1 of "no key yet" into slot 0 and keeps any other slot.
    focusSlot_ = std::max(focusSlot_, 0);
    markFocus(true);
}

// From -1 the step gives slot 0; with 60 keys, slot 59 gives 60 % 60 = 0. The check for an empty
// picture also keeps the modulo from dividing by zero.
void KeyboardPicture::advanceFocus() {
    if (keys_.empty()) {
        return;
    }
    // The geometry keeps the layout's order, which is reading order.
    placeFocus((focusSlot_ + 1) % static_cast<int>(keys_.size()));
}

void KeyboardPicture::focusKey(int keymapIndex) {
    const int slot = geometry_.slotOf(keymapIndex);
    if (slot >= 0) {
        placeFocus(slot);
    }
}

KeycapView* KeyboardPicture::focusedView() const {
    return focusSlot_ < 0 ? nullptr : keys_[static_cast<std::size_t>(focusSlot_)];
}

// A view that is not one of this picture's keys leaves the ring where it is.
void KeyboardPicture::focusView(const KeycapView* view) {
    const auto found = std::find(keys_.begin(), keys_.end(), view);
    if (found != keys_.end()) {
        placeFocus(static_cast<int>(found - keys_.begin()));
    }
}

// The event names the cap as its source although Qt's focus is on the picture. The focus is
// checked here because the queued call from focusInEvent may run after the focus has moved on, and
// because the ring can be moved while the picture is not focused.
void KeyboardPicture::announceFocus() const {
    if (!hasFocus() || focusSlot_ < 0 || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(keys_[static_cast<std::size_t>(focusSlot_)], QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// Does nothing before a key is focused, so callers need no check. Raising a view changes only how
// the widgets are stacked, not the order of keys_, so slot numbers still hold.
void KeyboardPicture::markFocus(bool visible) {
    if (focusSlot_ < 0) {
        return;
    }
    KeycapView* view = keys_[static_cast<std::size_t>(focusSlot_)];
    view->setFocusMarked(visible);
    if (visible) {
        // Over its neighbours, so the ring is not hidden under them.
        view->raise();
    }
}

void KeyboardPicture::focusInEvent(QFocusEvent* event) {
    if (focusSlot_ < 0 && !keys_.empty()) {
        focusSlot_ = 0;
    }
    // Other reasons, such as a click or the window becoming active, leave the flag as it was: the
    // ring comes back with the window if the keyboard was in use before.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        keyboardDriven_ = true;
    }
    markFocus(keyboardDriven_);
    QWidget::focusInEvent(event);
    // After Qt has announced the picture itself as focused, so the cap is what is read last.
    QMetaObject::invokeMethod(
        this, [this] { announceFocus(); }, Qt::QueuedConnection);
}

void KeyboardPicture::focusOutEvent(QFocusEvent* event) {
    // The slot and keyboardDriven_ are kept, so the ring can return to the same key with the
    // focus.
    markFocus(false);
    QWidget::focusOutEvent(event);
}

} // namespace ruzedor::ui
