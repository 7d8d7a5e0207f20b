#pragma once

#include <QObject>
#include <QPoint>

class QMenu;

namespace ruzedor::config {
class LayersEditor;
}

namespace ruzedor::ui {

class LayerSelector;

// The context menu of the layer buttons: copy the layer onto another (which takes every binding of
// it) and swap it with another. Before a swap, when layer keys (momentary, toggle, to, sticky layer,
// layer-tap) name either layer, a question offers to retarget them so each still reaches the same
// contents, to keep them, or to cancel. Each command is one undo step.
class LayerCommands : public QObject {
    Q_OBJECT
public:
    LayerCommands(LayerSelector& selector, config::LayersEditor& editor, QObject* parent = nullptr);

    // The menu shown last; null before the first.
    QMenu* menu() const { return menu_; }

    void copyLayer(int from, int to);
    void swapLayers(int first, int second);

private:
    void showMenu(int layer, const QPoint& globalPosition);

    LayerSelector& selector_;
    config::LayersEditor& editor_;
    QMenu* menu_ = nullptr;
};

} // namespace ruzedor::ui
