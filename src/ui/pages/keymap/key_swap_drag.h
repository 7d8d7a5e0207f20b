#pragma once

#include <QObject>

namespace ruzedor::config {
class LayersEditor;
}

namespace ruzedor::ui {

class LayerPicture;

// Alt+drag of a cap of the layer picture onto another cap swaps the two keys' bindings in one undo
// step. The cap under the pointer is marked as a drop target while the button is held; releasing
// outside the caps or on the cap it started from changes nothing. Plain clicks and drags go on to
// the picture as before.
class KeySwapDrag : public QObject {
    Q_OBJECT
public:
    KeySwapDrag(LayerPicture& picture, config::LayersEditor& editor, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int keymapIndexAt(const QPointF& position) const;
    void markTarget(int keymapIndex);
    void finish(int target);

    LayerPicture& picture_;
    config::LayersEditor& editor_;
    // The cap the drag started on and the one marked under the pointer; -1 for none.
    int source_ = -1;
    int marked_ = -1;
};

} // namespace ruzedor::ui
