#pragma once

#include "model/behavior/keycap_content.h"
#include "model/keyboard/keyboard_layout.h"
#include "picture/keycap_look.h"

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QStaticText>
#include <QStringList>
#include <vector>

class QPainter;

namespace ruzedor::picture {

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
    // A line around the cap in this colour when valid.
    QColor outline = QColor();
    // How much larger than the look's own sizes the cap is drawn: corners, text sizes and the
    // marker grow with it. The box is already at this scale; the focus ring and outline are not
    // part of the cap and keep their widths.
    double scale = 1.0;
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
    // The sizes the texts fit at: the look's sizes, or smaller for long texts.
    int captionPixelSize = 0;
    int legendPixelSize = 0;
    // The same texts shaped once: shaping on every paint costs more than drawing the glyphs.
    QStaticText captionText;
    std::vector<QStaticText> legendTexts;
    // The body (outline, shading and border) as last drawn, for one fill colour and pixel ratio.
    // Antialiased gradient fills cost far more than copying their pixels, and a layer switch
    // changes the texts of every cap but rarely its colour.
    struct Body {
        QColor fill;
        QPixmap pixmap;
        QPoint topLeft;
    };
    Body body;
};

KeycapPrepared prepareKeycap(const KeycapPaint& paint);
// Lays the caption and legend out again for new content in the same box; the outline and the
// drawn body stay.
void prepareKeycapText(const KeycapPaint& paint, KeycapPrepared& prepared);

// Paints the cap (flat or raised), then its caption, legend or warning glyph and modifier marker.
// Keeps the drawn body in `prepared` for the next paint.
void paintKeycap(QPainter& painter, const KeycapPaint& paint, KeycapPrepared& prepared);
void paintKeycap(QPainter& painter, const KeycapPaint& paint);

} // namespace ruzedor::picture
