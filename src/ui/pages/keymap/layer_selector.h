#pragma once

#include "model/records/layer_names.h"
#include "ui/pages/keymap/picture/cap_marks.h"

#include <map>
#include <QWidget>
#include <vector>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace ruzedor::ui {

class IndexButtons;

// One kind of badge on the layer buttons: a count per layer, in a mark's colour.
struct LayerBadges {
    std::map<int, int> counts;
    CapMark mark = CapMark::none;
};

// The column of layer buttons beside the layer picture, stacked from the bottom: layer 0 lowest,
// higher layers above it, scrolled so the lowest layers are in view. A named layer's button says
// its name in the tooltip and to assistive technology, and shows it instead of the number when
// it fits.
class LayerSelector : public QWidget {
    Q_OBJECT
public:
    explicit LayerSelector(QWidget* parent = nullptr);

    void setLayerCount(int count);
    void setLayerNames(model::LayerNames names);
    // The height of the button column's window; buttons beyond it scroll.
    void setVisibleHeight(int height);
    void showSelected(int layer);
    QPushButton* button(int layer) const;
    // A small badge on each layer button with its count, in the mark's colour; layers missing
    // from `counts` or counted 0 show none. The badges follow theme changes.
    void showCounts(const std::map<int, int>& counts, CapMark mark) { showBadges({{counts, mark}}); }
    // Two kinds at most: the first in the top right corner, the second in the bottom right one.
    void showBadges(std::vector<LayerBadges> kinds);
    // The text of a layer's badge of one kind (the first by default); empty without one.
    QString badge(int layer, CapMark mark = CapMark::none) const;
    // What the first kind of badges shown counts; none without badges.
    CapMark badgeMark() const;

Q_SIGNALS:
    void layerPressed(int layer);
    // The context menu was asked for on a layer's button, at `globalPosition`.
    void layerMenuRequested(int layer, QPoint globalPosition);

protected:
    void changeEvent(QEvent* event) override;

private:
    void placeBadges();
    void labelButton(QPushButton* button, int layer) const;

    IndexButtons* buttons_ = nullptr;
    QScrollArea* strip_ = nullptr;
    QWidget* column_ = nullptr;
    QVBoxLayout* columnLayout_ = nullptr;
    std::vector<LayerBadges> kinds_;
    model::LayerNames names_;
};

} // namespace ruzedor::ui
