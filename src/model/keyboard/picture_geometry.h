#pragma once

#include "model/keyboard/keyboard_layout.h"

#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace ruzedor::model {

// One key of a keyboard picture in the picture's own pixel coordinates.
struct PictureKey {
    int keymapIndex = 0;
    // The drawn box (the gap between keys is not part of it).
    QRectF box;
    // The cap's outline in picture pixels; the box's corners for a plain rectangular key.
    std::vector<QPointF> outline;
    // The key's own shape: the view's unit size with the key's size and outline.
    KeycapShape shape;
};

enum class PictureDirection { left, right, up, down };

// Where every key of a layout sits in a picture with the given cap shape and inner margin, which
// key lies under a point, and which key is the next one in a direction. Pictures place and
// hit-test their key views only through this, so non-rectangular keys (the L-shaped enter key,
// whose bounding box overlaps its neighbour) answer exactly where they are drawn. At a scale, every
// length (unit size, gaps, margin) is multiplied by it: the same picture, larger.
class PictureGeometry {
public:
    PictureGeometry(const KeyboardLayout& layout, const KeycapShape& viewShape, const QMarginsF& padding,
                    double scale = 1.0);

    const std::vector<PictureKey>& keys() const { return keys_; }

    // The position in keys() of the key whose outline contains the point; -1 outside every key.
    int keyAt(const QPointF& point) const;
    // The position in keys() of the key with this keymap index; -1 when the layout draws none.
    int slotOf(int keymapIndex) const;
    // The nearest key from `slot` in the direction, preferring keys in line with it; `slot`
    // itself when there is none further that way.
    int neighbour(int slot, PictureDirection direction) const;
    // The key at the left or right end of `slot`'s row as the eye sees it: keys whose centres lie
    // level with it, however far apart (the split's other half included). Up and down give `slot`.
    int rowEnd(int slot, PictureDirection direction) const;

private:
    std::vector<PictureKey> keys_;
};

// The scale at which a picture of `natural` size fits `room` (aspect ratio kept), never below 1 (a
// smaller room scrolls instead) nor above `maxScale`. It steps down to a multiple of 0.05, so a
// window dragged larger redraws its caps a few times, not at every pixel.
double fittingScale(const QSizeF& natural, const QSizeF& room, double maxScale);

// True when the point lies inside the closed polygon (even-odd rule).
bool polygonContains(const std::vector<QPointF>& polygon, const QPointF& point);

} // namespace ruzedor::model
