/*
 * Draws a single key cap in two stages: geometry and shaped texts are worked out into a
 * KeycapPrepared, then painted from it as often as needed. prepareKeycap builds the paths and
 * passes on to prepareKeycapText, which can also run alone when only the texts change. paintKeycap
 * lays down the body, caption, legend or warning glyph and marker in that order, then the outline
 * and focus ring. The prepared data must come from the same box, shape, look and scale as the
 * paint it is used with, since painting compares only the fill and pixel ratio of the kept body.
 */
#include "picture/keycap_painter.h"

#include "model/keyboard/key_placements.h"
#include "picture/keycap_colors.h"
#include "picture/keycap_text.h"
#include "picture/tinted_pixmap.h"

#include <cmath>
#include <map>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>

namespace ruzedor::picture {
namespace {

// The three lengths hold at scale 1 and are multiplied by the paint's scale where they are used;
// raisedTopScale is a plain ratio.
constexpr double captionInset = 1.5;
constexpr double markerSize = 8;
constexpr double markerInset = 4;
constexpr double raisedTopScale = 0.85;
// The smallest sizes long texts step down to before they are cut.
constexpr int captionFloor = 8;
constexpr int legendFloor = 9;
// An upper limit only: the height left in the cap can allow fewer lines.
constexpr int legendMaxLines = 4;

double length(const QPointF& vector) {
    return std::hypot(vector.x(), vector.y());
}

// Coinciding points give `from` back, which avoids a division by zero. From (0, 0) towards (10, 0)
// at distance 4 gives (4, 0).
QPointF towards(const QPointF& from, const QPointF& to, double distance) {
    const QPointF direction = to - from;
    const double size = length(direction);
    return size > 0 ? from + direction * (distance / size) : from;
}

// Used both for the kept pixels and directly on vector devices, so it works in the cap's own
// coordinates and leaves any offset to the caller's painter. It changes pen and brush without
// restoring them.
void drawBody(QPainter& painter, const KeycapPaint& paint, const KeycapPrepared& prepared) {
    const KeycapLook& look = *paint.look;
    if (look.kind == KeycapLook::Kind::flat) {
        // The pen is centred on the path, so half of the border's width lies outside the outline.
        painter.setPen(look.borderWidth > 0 ? QPen(look.borderColor, look.borderWidth) : Qt::NoPen);
        painter.setBrush(paint.fill);
        painter.drawPath(prepared.outline);
        return;
    }
    const RaisedCapColors colors = raisedCapColors(paint.fill);
    const QRectF bounds = prepared.outline.boundingRect();
    QLinearGradient base(bounds.topLeft(), bounds.bottomRight());
    base.setColorAt(0, colors.baseStart);
    base.setColorAt(1, colors.baseEnd);
    painter.setPen(Qt::NoPen);
    painter.fillPath(prepared.outline, base);
    const QRectF faceBounds = prepared.face.boundingRect();
    // Both ends share one y, so the face shades from left to right only, while the base shades
    // diagonally.
    QLinearGradient face(faceBounds.left(), 0, faceBounds.right(), 0);
    face.setColorAt(0, colors.topStart);
    face.setColorAt(1, colors.topEnd);
    painter.fillPath(prepared.face, face);
}

// Draws the body through its kept pixels, drawing them again when the colour or pixel ratio
// changed. The pixels sit on whole device pixels, so they match a direct drawing exactly. Vector
// devices (PDF, SVG, printers) get the paths themselves, so their pages stay sharp at any zoom.
void fillCap(QPainter& painter, const KeycapPaint& paint, KeycapPrepared& prepared) {
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        drawBody(painter, paint, prepared);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    KeycapPrepared::Body& body = prepared.body;
    // A null pixmap means the body was not drawn yet. The look and outline are not compared here,
    // so a change to either needs a new KeycapPrepared.
    if (body.pixmap.isNull() || body.fill != paint.fill || body.pixmap.devicePixelRatio() != ratio) {
        const double border = paint.look->kind == KeycapLook::Kind::flat ? paint.look->borderWidth : 0;
        // The area is widened to whole coordinates and given one more unit on each side for
        // antialiased edges. An outline from 0 to 40 with a border of 1 gives -1 to 41, then -2 to
        // 42: 44 units, or 88 device pixels at ratio 2.
        const QRect area = prepared.outline.boundingRect()
                               .adjusted(-border, -border, border, border)
                               .toAlignedRect()
                               .adjusted(-1, -1, 1, 1);
        body.pixmap = QPixmap(area.size() * ratio);
        // Has to be set before the painter below opens, so that it draws in logical units like the
        // target painter.
        body.pixmap.setDevicePixelRatio(ratio);
        body.pixmap.fill(Qt::transparent);
        QPainter pixels(&body.pixmap);
        pixels.setRenderHint(QPainter::Antialiasing);
        // Moves the area's corner to the pixmap's origin; the same corner is kept in topLeft to
        // put the pixels back in place.
        pixels.translate(-area.topLeft());
        drawBody(pixels, paint, prepared);
        body.fill = paint.fill;
        body.topLeft = area.topLeft();
    }
    painter.drawPixmap(body.topLeft, body.pixmap);
}

// Rounds to the nearest whole pixel size, halves upwards for positive sizes: 14 at scale 1.25 is
// 17.5 and becomes 18.
int scaledSize(int size, double scale) {
    return static_cast<int>(std::lround(size * scale));
}

double cornerRadius(const KeycapPaint& paint) {
    return paint.look->cornerRadius * paint.scale;
}

// Plain text keeps characters such as "<" from being read as markup. The painter must later carry
// the same font, or Qt lays the text out again while drawing.
QStaticText shapedText(const QString& text, const QFont& font) {
    QStaticText shaped(text);
    shaped.setTextFormat(Qt::PlainText);
    shaped.prepare(QTransform(), font);
    return shaped;
}

// Text larger than the area sticks out equally on opposite sides, as nothing is clipped here.
void drawCentred(QPainter& painter, const QRectF& area, const QStaticText& text) {
    const QSizeF size = text.size();
    painter.drawStaticText(QPointF(area.left() + (area.width() - size.width()) / 2,
                                   area.top() + (area.height() - size.height()) / 2),
                           text);
}

// Expects a caption that is not empty; paintKeycap checks this. The background goes first so that
// the text lies on top of it.
void paintCaption(QPainter& painter, const KeycapPaint& paint, const KeycapPrepared& prepared) {
    const KeycapLook& look = *paint.look;
    if (look.captionBackground) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*look.captionBackground);
        painter.drawRoundedRect(prepared.captionArea, 2 * paint.scale, 2 * paint.scale);
    }
    // The same size and weight as in prepareKeycapText, so the shaped text is used as it is.
    painter.setFont(keycapFont(prepared.captionPixelSize, false));
    painter.setPen(look.textColor);
    drawCentred(painter, prepared.captionArea, prepared.captionText);
}

// The warning glyph of one size, rendered from its vector file once.
const QPixmap& warningGlyph(int size, qreal ratio) {
    // Shared by all caps. The pixel ratio is part of the key because a glyph made for one screen
    // would be blurred or oversampled on another. Returned references survive later insertions, as
    // a std::map does not move its elements.
    static std::map<std::pair<int, qreal>, QPixmap> glyphs;
    const auto key = std::make_pair(size, ratio);
    auto found = glyphs.find(key);
    if (found == glyphs.end()) {
        found =
            glyphs.emplace(key, tintedPixmap(QStringLiteral("warning_filled"), size, warningYellow, ratio))
                .first;
    }
    return found->second;
}

void paintLegend(QPainter& painter, const KeycapPaint& paint, const KeycapPrepared& prepared) {
    const KeycapLook& look = *paint.look;
    // A warning takes the legend's place, at the look's full legend size rather than a fitted one.
    if (paint.content->warning) {
        const int size = scaledSize(look.legendSize, paint.scale);
        const QPointF centre = paint.box.center();
        painter.drawPixmap(QPointF(centre.x() - size / 2.0, centre.y() - size / 2.0),
                           warningGlyph(size, painter.device()->devicePixelRatioF()));
        return;
    }
    if (prepared.legendTexts.empty()) {
        return;
    }
    const QFont& font = keycapFont(prepared.legendPixelSize, true);
    const double lineHeight = QFontMetricsF(font).lineSpacing();
    // Centres the block of lines on the box. With a centre at 20, a line height of 16 and two
    // lines, the first starts at 20 - 32 / 2 = 4 and the second at 20.
    double top = paint.box.center().y() - lineHeight * static_cast<double>(prepared.legendLines.size()) / 2;
    painter.setFont(font);
    painter.setPen(look.textColor);
    for (const QStaticText& line : prepared.legendTexts) {
        drawCentred(painter, QRectF(paint.box.left(), top, paint.box.width(), lineHeight), line);
        top += lineHeight;
    }
}

void paintModifierMarker(QPainter& painter, const KeycapPaint& paint) {
    // A small shift arrow: a triangle over a stem.
    const double left = paint.box.left() + markerInset * paint.scale;
    const double bottom = paint.box.bottom() - markerInset * paint.scale;
    const double s = markerSize * paint.scale;
    // Clockwise from the tip. At scale 1 in a box with its bottom left corner at (0, 40), the tip
    // is at (8, 28), the head's base runs from x 4 to 12 at y 32.4, and the stem goes down to y
    // 36.
    const QPointF points[] = {
        {left + s / 2, bottom - s}, {left + s, bottom - s * 0.45}, {left + s * 0.68, bottom - s * 0.45},
        {left + s * 0.68, bottom},  {left + s * 0.32, bottom},     {left + s * 0.32, bottom - s * 0.45},
        {left, bottom - s * 0.45},
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(paint.look->markerColor);
    painter.drawPolygon(points, 7);
}

// The white line over the wider black one leaves a black edge of 1 on both sides, so the ring
// shows on light and dark backgrounds. Along straight box sides its inner edge stays 2.5 - 1.75 =
// 0.75 clear of the box.
void paintFocusRing(QPainter& painter, const KeycapPaint& paint) {
    const QPainterPath ring =
        keycapPath(*paint.shape, paint.box.adjusted(-2.5, -2.5, 2.5, 2.5), cornerRadius(paint) + 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3.5));
    painter.drawPath(ring);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawPath(ring);
}

} // namespace

QPainterPath keycapPath(const model::KeycapShape& shape, const QRectF& box, double cornerRadius) {
    const std::vector<QPointF> normalized = model::normalizedOutline(shape);
    std::vector<QPointF> points;
    points.reserve(normalized.size());
    // Coordinates of -1 and 1 land on the box's edges: in a box from x 10 to 50, -1 becomes 10 and
    // 1 becomes 50.
    for (const QPointF& point : normalized) {
        points.emplace_back(box.center().x() + point.x() * box.width() / 2,
                            box.center().y() + point.y() * box.height() / 2);
    }
    QPainterPath path;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count before the remainder keeps the unsigned index from wrapping below zero at
        // the first corner.
        const QPointF& previous = points[(i + count - 1) % count];
        const QPointF& corner = points[i];
        const QPointF& next = points[(i + 1) % count];
        // Limited to half of each adjoining side, so that two neighbouring curves can meet but not
        // overlap. A side of 6 with a corner radius of 5 gives at most 3.
        const double radius =
            std::min({cornerRadius, length(corner - previous) / 2, length(next - corner) / 2});
        const QPointF in = towards(corner, previous, radius);
        const QPointF out = towards(corner, next, radius);
        if (i == 0) {
            path.moveTo(in);
        } else {
            path.lineTo(in);
        }
        // The corner is the control point, so the curve bends towards it without reaching it.
        path.quadTo(corner, out);
    }
    // Adds the last straight side, from the final curve back to the first corner's start.
    path.closeSubpath();
    return path;
}

// The face is computed for flat caps too, though only raised ones draw it. The body stays empty
// until the first paint on a raster device.
KeycapPrepared prepareKeycap(const KeycapPaint& paint) {
    KeycapPrepared prepared;
    prepared.outline = keycapPath(*paint.shape, paint.box, cornerRadius(paint));
    const QPointF centre = prepared.outline.boundingRect().center();
    // The steps reach a point in reverse order: centre to origin, scale, then back. An outline
    // from 0 to 40 gives a face from 3 to 37.
    QTransform shrink;
    shrink.translate(centre.x(), centre.y());
    shrink.scale(raisedTopScale, raisedTopScale);
    shrink.translate(-centre.x(), -centre.y());
    prepared.face = shrink.map(prepared.outline);
    prepareKeycapText(paint, prepared);
    return prepared;
}

void prepareKeycapText(const KeycapPaint& paint, KeycapPrepared& prepared) {
    // Everything textual is emptied first, so no text of the former content survives an early
    // return or an empty caption. The pixel sizes may stay old, as they are read only when there
    // is text.
    prepared.caption.clear();
    prepared.captionArea = {};
    prepared.legendLines.clear();
    prepared.captionText = {};
    prepared.legendTexts.clear();
    if (!paint.look->content) {
        return;
    }
    // Larger caps take larger texts; the floors stay, so a long text that had to be cut on a small
    // cap may fit whole on a larger one.
    const double inset = captionInset * paint.scale;
    double captionHeight = 0;
    if (!paint.content->caption.isEmpty()) {
        const double room = paint.box.width() - 2 * inset;
        // The 4 taken off is the padding added to the caption area below. A box 40 wide at scale 1
        // leaves 37 for the area and 33 for the text.
        const FittedText fitted =
            fitKeycapText(paint.content->caption, false, scaledSize(paint.look->captionSize, paint.scale),
                          captionFloor, QSizeF(room - 4, paint.box.height()), 1);
        const QFont& font = keycapFont(fitted.pixelSize, false);
        const QFontMetricsF metrics(font);
        prepared.caption = fitted.lines.value(0);
        prepared.captionPixelSize = fitted.pixelSize;
        captionHeight = metrics.height();
        prepared.captionArea =
            QRectF(paint.box.left() + inset, paint.box.top() + inset,
                   std::min(metrics.horizontalAdvance(prepared.caption) + 4, room), captionHeight);
        prepared.captionText = shapedText(prepared.caption, font);
    }
    if (!paint.content->warning && !paint.content->legend.isEmpty()) {
        // The legend is centred, so a caption takes its height from both ends.
        const QSizeF room(paint.box.width() - 4,
                          paint.box.height() - 4 - 2 * (captionHeight > 0 ? captionHeight + inset : 0));
        const FittedText fitted =
            fitKeycapText(paint.content->legend, true, scaledSize(paint.look->legendSize, paint.scale),
                          legendFloor, room, legendMaxLines);
        prepared.legendLines = fitted.lines;
        prepared.legendPixelSize = fitted.pixelSize;
        const QFont& font = keycapFont(fitted.pixelSize, true);
        for (const QString& line : prepared.legendLines) {
            prepared.legendTexts.push_back(shapedText(line, font));
        }
    }
}

void paintKeycap(QPainter& painter, const KeycapPaint& paint, KeycapPrepared& prepared) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Multiplied with the painter's own opacity, so a cap inside an already faded picture fades
    // further.
    painter.setOpacity(painter.opacity() * paint.opacity);
    fillCap(painter, paint, prepared);
    if (paint.look->content) {
        if (!prepared.caption.isEmpty()) {
            paintCaption(painter, paint, prepared);
        }
        paintLegend(painter, paint, prepared);
        if (paint.content->modifierMarker && !paint.look->suppressModifierMarker) {
            paintModifierMarker(painter, paint);
        }
    }
    painter.restore();
    // Drawn after the restore, so the cap's extra opacity does not dim it. The line is centred on
    // the outline and covers 1.25 of the cap's edge.
    if (paint.outline.isValid()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(paint.outline, 2.5));
        painter.drawPath(prepared.outline);
        painter.restore();
    }
    if (paint.focusRing) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        paintFocusRing(painter, paint);
        painter.restore();
    }
}

// For single drawings: layout and body pixels are thrown away afterwards, so repeated paints
// should keep a KeycapPrepared instead.
void paintKeycap(QPainter& painter, const KeycapPaint& paint) {
    KeycapPrepared prepared = prepareKeycap(paint);
    paintKeycap(painter, paint, prepared);
}

} // namespace ruzedor::picture
