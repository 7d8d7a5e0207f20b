/*
 * Makes keycaps and a keyboard picture that show a behavior or a position without the editing done
 * by layer keys. The mini picture uses the layout's small measures and paints one cap in the
 * accent colour. The two single caps share a dark flat look and differ in size, legend size,
 * border and tooltip. Each function returns a new widget that belongs to the parent it is given.
 */
#include "ui/pages/keymap/picture/plain_keycaps.h"

#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/keycap_view.h"
#include "ui/theme/theme_colors.h"

namespace ruzedor::ui {
namespace {

// A cap of fixed colours that only paints.
class MiniKeycap : public KeycapView {
public:
    // `look` must stay static, since it is called before the base class is constructed.
    MiniKeycap(const KeyLegends& legends, model::KeycapShape shape, bool marked, QWidget* parent)
        : KeycapView(legends, look(), std::move(shape), parent)
        , marked_(marked) {}

protected:
    QColor fillColor() const override { return marked_ ? currentTheme().accent : QColor(Qt::white); }

private:
    static KeycapLook look() {
        KeycapLook look;
        look.cornerRadius = 2;
        look.borderColor = Qt::black;
        look.borderWidth = 0.5;
        look.content = false;
        look.tooltip = false;
        return look;
    }

    bool marked_;
};

model::KeycapShape squareShape(double side) {
    model::KeycapShape shape;
    shape.unitSize = QSizeF(side, side);
    return shape;
}

KeycapLook darkFlatLook(int legendSize) {
    KeycapLook look;
    look.color = QColor(9, 9, 9);
    look.borderColor = Qt::white;
    look.captionSize = 12;
    look.legendSize = legendSize;
    return look;
}

} // namespace

KeyboardPicture* makeMiniPicture(const model::LayoutConfig& layoutConfig, const KeyLegends& legends,
                                 int markedKeymapIndex, QWidget* parent) {
    // The last two fields, the padding and the body painter, stay empty here.
    PictureSpec spec{layoutConfig.layout, layoutConfig.miniSize, layoutConfig.miniKeycapShape, {}, {}};
    return new KeyboardPicture(
        std::move(spec),
        [&legends, markedKeymapIndex](int keymapIndex, const model::KeycapShape& shape, QWidget* parent) {
            return new MiniKeycap(legends, shape, keymapIndex == markedKeymapIndex, parent);
        },
        parent);
}

KeycapView* makePreviewCap(const KeyLegends& legends, const model::Behavior& behavior, QWidget* parent) {
    KeycapLook look = darkFlatLook(14);
    look.borderWidth = 0.2;
    look.tooltip = false;
    // The shape's unit and the fixed size below are the same 45 and have to change together.
    auto* view = new KeycapView(legends, look, squareShape(45), parent);
    view->setFixedSize(45, 45);
    view->setBehavior(behavior);
    return view;
}

KeycapView* makeTypedKeyCap(const KeyLegends& legends, const model::Behavior& behavior, QWidget* parent) {
    auto* view = new KeycapView(legends, darkFlatLook(18), squareShape(50), parent);
    view->setFixedSize(50, 50);
    view->setBehavior(behavior);
    return view;
}

} // namespace ruzedor::ui
