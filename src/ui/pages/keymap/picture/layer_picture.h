#pragma once

#include "model/keyboard/keyboard_model.h"
#include "ui/pages/keymap/picture/layer_key_view.h"

#include <functional>
#include <QWidget>
#include <vector>

namespace ruzedor::ui {

class KeyboardPicture;

// The keyboard picture of one layer: the model's layout, body and cap shape, with one layer key
// view per drawn key. Switching the layer re-points the existing views instead of rebuilding them.
class LayerPicture : public QWidget {
    Q_OBJECT
public:
    LayerPicture(const model::LayoutConfig& layoutConfig, LayerKeyContext context, QWidget* parent = nullptr);

    int layer() const { return layer_; }
    void setLayer(int layer);

    KeyboardPicture* picture() const { return picture_; }
    // The view of a keymap index of the shown layer; null where the layout draws no key.
    LayerKeyView* keyView(int keymapIndex) const;
    // Marks each cap as `markOf` its keymap index says.
    void setMarkedKeys(const std::function<CapMark(int keymapIndex)>& markOf);

Q_SIGNALS:
    void openRequested(ruzedor::model::KeyPosition position);

private:
    void nameForLayer();

    LayerKeyContext context_;
    KeyboardPicture* picture_ = nullptr;
    std::vector<LayerKeyView*> views_;
    int layer_ = 0;
};

} // namespace ruzedor::ui
