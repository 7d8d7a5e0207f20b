#pragma once

#include "ui/pages/keymap/picture/keycap_view.h"

#include <functional>

class QMimeData;

// After a Qt header: moc must not meet <compare>, which this pulls in, before the library's setup.
#include "model/records/layer_key.h"

namespace ruzedor::config {
class LayersEditor;
struct KeyLook;
} // namespace ruzedor::config
namespace ruzedor::model {
struct KeyboardFeatures;
}

namespace ruzedor::ui {

// What every key of the layer picture shares.
struct LayerKeyContext {
    config::LayersEditor& editor;
    const KeyLegends& legends;
    // The loaded keyboard's features: which dropped behaviors a key accepts.
    std::function<const model::KeyboardFeatures&()> features;
};

// One key of the layer picture: shows its position's effective behavior, marks edits in the
// accent colour, opens the key action dialog on click and binds a behavior dropped from the
// palette. It repaints on the edits of its own position only.
class LayerKeyView : public KeycapView {
    Q_OBJECT
public:
    static KeycapLook layerLook();

    LayerKeyView(const LayerKeyContext& context, int keymapIndex, model::KeycapShape shape,
                 QWidget* parent = nullptr);

    model::KeyPosition position() const { return position_; }
    // Shows the same key of another layer.
    void setLayer(int layer);

    bool isEdited() const { return edited_; }
    bool isDropTarget() const { return dropTarget_; }

    void activate() override;
    // "Layer 1, key Q: <binding>": the layer, the key's legend on the base layer and the binding.
    QString spokenName() const override;
    // Edited, and the mark's meaning.
    QString spokenState() const override;
    bool acceptsDrop(const QMimeData* data) const override;
    void setDropHover(bool hover) override;
    bool dropData(const QMimeData* data) override;

Q_SIGNALS:
    void openRequested(ruzedor::model::KeyPosition position);

protected:
    QColor fillColor() const override;
    QColor textColor() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Every key's change arrives here; the view keeps the one of its own position.
    void followKeyChange(model::KeyPosition position, const config::KeyLook& look);
    void showLook(const config::KeyLook& look);
    std::optional<model::Behavior> droppable(const QMimeData* data) const;

    const LayerKeyContext& context_;
    model::KeyPosition position_;
    bool edited_ = false;
    bool dropTarget_ = false;
};

} // namespace ruzedor::ui
