#pragma once

#include <map>
#include <QWidget>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace ruzedor::ui {

class IndexButtons;

// The column of layer buttons beside the layer picture, stacked from the bottom: layer 0 lowest,
// higher layers above it, scrolled so the lowest layers are in view.
class LayerSelector : public QWidget {
    Q_OBJECT
public:
    explicit LayerSelector(QWidget* parent = nullptr);

    void setLayerCount(int count);
    // The height of the button column's window; buttons beyond it scroll.
    void setVisibleHeight(int height);
    void showSelected(int layer);
    QPushButton* button(int layer) const;
    // A small badge on each layer button with its count; layers missing from `counts` show none.
    void showDifferenceCounts(const std::map<int, int>& counts);
    // The badge text of a layer's button; empty without a badge.
    QString differenceBadge(int layer) const;
    QScrollArea* strip() const { return strip_; }

Q_SIGNALS:
    void layerPressed(int layer);

private:
    IndexButtons* buttons_ = nullptr;
    QScrollArea* strip_ = nullptr;
    QWidget* column_ = nullptr;
    QVBoxLayout* columnLayout_ = nullptr;
};

} // namespace ruzedor::ui
