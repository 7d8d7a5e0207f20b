#pragma once

#include "model/keyboard_layout.h"
#include "model/keycap_content.h"
#include "ui/keymap/keycap_look.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>

class QFont;
class QPainter;

namespace ruzedor::ui {

// The key's outline (its shape's polygon, or its box) fitted into `box`, corners rounded.
QPainterPath keycapPath(const model::KeycapShape& shape, const QRectF& box, double cornerRadius);

// The legend broken into at most `maxLines` lines that fit `width`; the last line kept is cut
// with an ellipsis when text is left over.
QStringList legendLines(const QString& legend, const QFont& font, double width, int maxLines = 4);

// The font of key cap texts: Barlow at a pixel size.
QFont keycapFont(int pixelSize, bool strong);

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

// Paints the cap (flat or raised), then its caption, legend or warning glyph and modifier marker.
void paintKeycap(QPainter& painter, const KeycapPaint& paint);

} // namespace ruzedor::ui
