#pragma once

#include "model/keyboard_layout.h"
#include "model/keycap_content.h"
#include "ui/keymap/keycap_look.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace ruzedor::ui {

// The key's outline (its shape's polygon, or its box) fitted into `box`, corners rounded.
QPainterPath keycapPath(const model::KeycapShape& shape, const QRectF& box, double cornerRadius);

// Everything one cap drawing needs.
struct KeycapPaint {
    QRectF box;
    const model::KeycapShape* shape = nullptr;
    const KeycapLook* look = nullptr;
    const model::KeycapContent* content = nullptr;
    QColor fill;
    // Extra opacity of the whole cap (dimmed palette keys).
    double opacity = 1.0;
    bool focusRing = false;
};

// What a cap's drawing computes from its box, shape and content alone; views keep it between
// paints, as only the colours change with hover and edits.
struct KeycapPrepared {
    QPainterPath outline;
    // The raised cap's top layer: the outline scaled down about its centre.
    QPainterPath face;
    QString caption;
    QRectF captionArea;
    QStringList legendLines;
};

KeycapPrepared prepareKeycap(const KeycapPaint& paint);

// Paints the cap (flat or raised), then its caption, legend or warning glyph and modifier marker.
void paintKeycap(QPainter& painter, const KeycapPaint& paint, const KeycapPrepared& prepared);
void paintKeycap(QPainter& painter, const KeycapPaint& paint);

} // namespace ruzedor::ui
