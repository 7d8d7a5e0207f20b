/*
 * Shows one keymap layer as a keyboard picture whose caps are layer key views. The picture makes
 * its caps through a factory callback, which also records them in `views_`. Layer changes and
 * marks then walk that list, so the picture itself is built once. A cap's request to open is
 * passed on as this widget's own signal.
 */
#include "ui/pages/keymap/picture/layer_picture.h"

#include "ui/pages/keymap/picture/keyboard_picture.h"

#include <QVBoxLayout>

namespace ruzedor::ui {

LayerPicture::LayerPicture(const model::LayoutConfig& layoutConfig, LayerKeyContext context, QWidget* parent)
    : QWidget(parent)
    , context_(std::move(context)) {
    PictureSpec spec{layoutConfig.layout, layoutConfig.size, layoutConfig.keycapShape, layoutConfig.padding,
                     picture::bodyPainterFor(layoutConfig.framePainer)};
    picture_ = new KeyboardPicture(
        std::move(spec),
        [this](int keymapIndex, const model::KeycapShape& shape, QWidget* parent) {
            // The view keeps a reference to the context, so it must get the member; the
            // constructor's parameter has been moved from and ends with the constructor.
            auto* view = new LayerKeyView(context_, keymapIndex, shape, parent);
            connect(view, &LayerKeyView::openRequested, this, &LayerPicture::openRequested);
            views_.push_back(view);
            return view;
        },
        this);
    picture_->setKeyboardNavigation(true);
    nameForLayer();
    // Behaviors dragged from the palette are dropped on the keys.
    picture_->setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
}

void LayerPicture::setLayer(int layer) {
    if (layer == layer_) {
        return;
    }
    layer_ = layer;
    for (LayerKeyView* view : views_) {
        view->setLayer(layer);
    }
    nameForLayer();
}

void LayerPicture::nameForLayer() {
    //% "Keys of layer %1"
    picture_->setAccessibleName(qtTrId("layerPicture.accessibleName").arg(layer_));
}

LayerKeyView* LayerPicture::keyView(int keymapIndex) const {
    // The cast holds because the factory in the constructor makes nothing but layer key views.
    return static_cast<LayerKeyView*>(picture_->keyAt(keymapIndex));
}

void LayerPicture::setMarkedKeys(const std::function<CapMark(int keymapIndex)>& markOf) {
    for (LayerKeyView* view : views_) {
        view->setMark(markOf(view->position().index));
    }
}

} // namespace ruzedor::ui
