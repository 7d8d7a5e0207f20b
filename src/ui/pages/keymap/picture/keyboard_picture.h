#pragma once

#include "model/keyboard/keyboard_layout.h"
#include "model/keyboard/picture_geometry.h"
#include "picture/body_painter.h"

#include <functional>
#include <memory>
#include <QMarginsF>
#include <QSizeF>
#include <QWidget>
#include <vector>

namespace ruzedor::ui {

class KeycapView;
class PictureInputRouter;

// What a keyboard picture draws: a layout in a box of `size`, caps shaped by `viewShape`, keys
// inside the inner margin, an optional body behind them.
struct PictureSpec {
    model::KeyboardLayout layout;
    QSizeF size;
    model::KeycapShape viewShape;
    QMarginsF padding;
    picture::BodyPainter body;
};

// A layout drawn as key caps. The views come from the key builder; the picture places them where
// the geometry says and routes pointer input to the key under the pointer by the keys' real
// outlines. With keyboard navigation on, arrow keys move a focus ring by the keys' places, Home and
// End to the ends of the row, and Enter activates; screen readers follow the ring. The
// picture is drawn at a scale (1 by default): caps, gaps, texts and body all grow with it, drawn
// anew at that size rather than stretched, and the widget takes the scaled size.
class KeyboardPicture : public QWidget {
    Q_OBJECT
public:
    using KeyBuilder =
        std::function<KeycapView*(int keymapIndex, const model::KeycapShape& shape, QWidget* parent)>;

    KeyboardPicture(PictureSpec spec, const KeyBuilder& build, QWidget* parent = nullptr);
    ~KeyboardPicture() override;

    const model::PictureGeometry& geometry() const { return geometry_; }
    // The key views in geometry order.
    const std::vector<KeycapView*>& keys() const { return keys_; }
    // The view of a keymap index; null when the layout draws no key there.
    KeycapView* keyAt(int keymapIndex) const;

    // The size the layout's geometry gives the picture: its size at scale 1.
    QSizeF naturalSize() const { return spec_.size; }
    double scale() const { return scale_; }
    // Places and draws every key again at `scale` (1 is the natural size); the focus ring, hover and
    // marks stay on their keys.
    void setScale(double scale);

    void setKeyboardNavigation(bool enabled);
    // The keymap index of the focus ring's key; -1 before the first key is focused.
    int focusedIndex() const;
    // Shows the focus ring (on the first key when none was focused) as keyboard use would.
    void showFocusRing();
    // Moves the focus ring to the next key in reading order: the layout's rows top to bottom,
    // each left to right; after the last key comes the first.
    void advanceFocus();
    // Moves the focus ring to the key of `keymapIndex` and shows it; nothing when no key is there.
    void focusKey(int keymapIndex);
    // The view under the focus ring; null before the first key is focused.
    KeycapView* focusedView() const;
    // Moves the focus ring to `view` (one of keys()) and shows it.
    void focusView(const KeycapView* view);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveFocus(model::PictureDirection direction);
    void moveFocusToRowEnd(model::PictureDirection direction);
    void placeFocus(int slot);
    void markFocus(bool visible);
    // Tells assistive technology which cap has the focus now.
    void announceFocus() const;
    void placeKeys();

    PictureSpec spec_;
    double scale_ = 1.0;
    model::PictureGeometry geometry_;
    std::vector<KeycapView*> keys_;
    std::unique_ptr<PictureInputRouter> router_;
    bool navigation_ = false;
    // The ring shows only while the keyboard drives the picture.
    bool keyboardDriven_ = false;
    int focusSlot_ = -1;
};

} // namespace ruzedor::ui
