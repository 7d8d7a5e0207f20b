/*
 * Draws one keycap in layers: the cap body, then the caption, the legend or warning glyph, the
 * modifier marker and last the focus ring. paintKeycap() runs the sequence and owns the painter's
 * saved state; the helpers change pen, brush and font freely and rely on its restore. Body and
 * ring both get their outline from keycapPath(), so the ring follows the key's shape. Text is
 * measured with the same font it is drawn in, and is wrapped or elided to fit the box.
 */
#include "ui/keymap/keycap_painter.h"

#include "model/key_positions.h"
#include "ui/keymap/keycap_colors.h"
#include "ui/theme/icons.h"

#include <cmath>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>

namespace ruzedor::ui {
namespace {

constexpr double captionInset = 1.5;
constexpr double markerSize = 8;
constexpr double markerInset = 4;
constexpr double raisedTopScale = 0.85;
const QColor warningYellow{255, 214, 0};

double length(const QPointF& vector) {
    return std::hypot(vector.x(), vector.y());
}

// The point `distance` along the way from `from` to `to`. Two equal points give `from` back, which
// avoids a division by zero.
QPointF towards(const QPointF& from, const QPointF& to, double distance) {
    const QPointF direction = to - from;
    const double size = length(direction);
    return size > 0 ? from + direction * (distance / size) : from;
}

void fillCap(QPainter& painter, const KeycapPaint& paint, const QPainterPath& path) {
    const KeycapLook& look = *paint.look;
    if (look.kind == KeycapLook::Kind::flat) {
        // A QPen of width 0 would still draw a one pixel line, so a cap without a border needs
        // NoPen.
        painter.setPen(look.borderWidth > 0 ? QPen(look.borderColor, look.borderWidth) : Qt::NoPen);
        painter.setBrush(paint.fill);
        painter.drawPath(path);
        return;
    }
    // A raised cap is two fills of the same outline: a base with a diagonal gradient and, over it,
    // a smaller top face with a horizontal one.
    const RaisedCapColors colors = raisedCapColors(paint.fill);
    const QRectF bounds = path.boundingRect();
    QLinearGradient base(bounds.topLeft(), bounds.bottomRight());
    base.setColorAt(0, colors.baseStart);
    base.setColorAt(1, colors.baseEnd);
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, base);

    // QTransform applies the last call first: the centre moves to the origin, the path is scaled,
    // then moved back. A cap spanning 0 to 100 gets a face from 7.5 to 92.5, an equal rim on
    // opposite sides.
    QTransform shrink;
    shrink.translate(bounds.center().x(), bounds.center().y());
    shrink.scale(raisedTopScale, raisedTopScale);
    shrink.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath top = shrink.map(path);
    QLinearGradient face(top.boundingRect().left(), 0, top.boundingRect().right(), 0);
    face.setColorAt(0, colors.topStart);
    face.setColorAt(1, colors.topEnd);
    painter.fillPath(top, face);
}

void paintCaption(QPainter& painter, const KeycapPaint& paint) {
    const KeycapLook& look = *paint.look;
    const QFont font = keycapFont(look.captionSize, false);
    const QFontMetricsF metrics(font);
    // The extra 4 is padding around the text, 2 on each side. A box 54 wide leaves room for 51, so
    // text is elided at 47; text 20 wide gets an area of 24, and the background hugs it.
    const double room = paint.box.width() - 2 * captionInset;
    const QString text = metrics.elidedText(paint.content->caption, Qt::ElideRight, room - 4);
    const QRectF area(paint.box.left() + captionInset, paint.box.top() + captionInset,
                      std::min(metrics.horizontalAdvance(text) + 4, room), metrics.height());
    if (look.captionBackground) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*look.captionBackground);
        painter.drawRoundedRect(area, 2, 2);
    }
    painter.setFont(font);
    painter.setPen(look.textColor);
    painter.drawText(area, Qt::AlignCenter, text);
}

void paintLegend(QPainter& painter, const KeycapPaint& paint) {
    const KeycapLook& look = *paint.look;
    // A warning takes the place of the legend; a caption painted earlier stays visible.
    if (paint.content->warning) {
        const int size = look.legendSize;
        // The glyph is rendered for the device's pixel ratio, so that it stays sharp on high
        // density screens.
        const QPixmap glyph = tintedPixmap(QStringLiteral("warning_filled"), size, warningYellow,
                                           painter.device()->devicePixelRatioF());
        const QPointF centre = paint.box.center();
        painter.drawPixmap(QPointF(centre.x() - size / 2.0, centre.y() - size / 2.0), glyph);
        return;
    }
    if (paint.content->legend.isEmpty()) {
        return;
    }
    const QFont font = keycapFont(look.legendSize, true);
    const QStringList lines = legendLines(paint.content->legend, font, paint.box.width() - 4);
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.lineSpacing();
    // Centres the block of lines vertically: two lines of 14 around a centre at 30 start at 16 and
    // 30.
    double top = paint.box.center().y() - lineHeight * static_cast<double>(lines.size()) / 2;
    painter.setFont(font);
    painter.setPen(look.textColor);
    for (const QString& line : lines) {
        painter.drawText(QRectF(paint.box.left(), top, paint.box.width(), lineHeight), Qt::AlignCenter, line);
        top += lineHeight;
    }
}

void paintModifierMarker(QPainter& painter, const QRectF& box) {
    // A small shift arrow: a triangle over a stem.
    const double left = box.left() + markerInset;
    // Measured from the bottom left corner, with y growing downwards. For a box with left 0 and
    // bottom 54 the tip is at (8, 42), the head's base at y 46.4 and the stem runs from x 6.56 to
    // 9.44.
    const double bottom = box.bottom() - markerInset;
    const double s = markerSize;
    const QPointF points[] = {
        {left + s / 2, bottom - s}, {left + s, bottom - s * 0.45}, {left + s * 0.68, bottom - s * 0.45},
        {left + s * 0.68, bottom},  {left + s * 0.32, bottom},     {left + s * 0.32, bottom - s * 0.45},
        {left, bottom - s * 0.45},
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(points, 7);
}

// Strokes the same path twice: white 1.5 wide over black 3.5 wide leaves a black edge of 1 on both
// sides, so the ring shows on light and dark backgrounds alike. It lies 2.5 outside the box, so a
// view must leave space around the cap for it.
void paintFocusRing(QPainter& painter, const KeycapPaint& paint) {
    const QPainterPath ring =
        keycapPath(*paint.shape, paint.box.adjusted(-2.5, -2.5, 2.5, 2.5), paint.look->cornerRadius + 2);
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
    // Normalized points are relative to the centre, with -1 and 1 at the box edges: x = 1 in a box
    // 40 wide lands 20 right of the centre.
    for (const QPointF& point : normalized) {
        points.emplace_back(box.center().x() + point.x() * box.width() / 2,
                            box.center().y() + point.y() * box.height() / 2);
    }
    QPainterPath path;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count first keeps the unsigned index from wrapping at i = 0; with four points it
        // gives 3, the last one.
        const QPointF& previous = points[(i + count - 1) % count];
        const QPointF& corner = points[i];
        const QPointF& next = points[(i + 1) % count];
        // Half of each adjoining edge is the limit, so the curves of neighbouring corners cannot
        // overlap. A radius of 6 on a box 40 by 10 is cut to 5.
        const double radius =
            std::min({cornerRadius, length(corner - previous) / 2, length(next - corner) / 2});
        const QPointF in = towards(corner, previous, radius);
        const QPointF out = towards(corner, next, radius);
        if (i == 0) {
            path.moveTo(in);
        } else {
            path.lineTo(in);
        }
        // The sharp corner is the control point, so the curve leaves and joins the straight edges
        // along their own direction.
        path.quadTo(corner, out);
    }
    path.closeSubpath();
    return path;
}

// Wraps each paragraph of the legend to `width` and returns at most maxLines lines over all
// paragraphs together.
QStringList legendLines(const QString& legend, const QFont& font, double width, int maxLines) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    const QStringList paragraphs = legend.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it must be set before the line's
            // range is read and before the next line is created.
            line.setLineWidth(width);
            if (static_cast<int>(lines.size()) == maxLines) {
                // Text is left over: the last kept line shows that with an ellipsis.
                lines.last() = metrics.elidedText(lines.last() + QStringLiteral("…"), Qt::ElideRight, width);
                layout.endLayout();
                return lines;
            }
            const QString text = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            // Word wrap does not split a single long word, so a line can still be too wide and is
            // elided.
            lines << metrics.elidedText(text, Qt::ElideRight, width);
        }
        layout.endLayout();
    }
    return lines;
}

// Sizes are in pixels rather than points, so the text keeps its proportion to the cap whatever the
// screen's DPI.
QFont keycapFont(int pixelSize, bool strong) {
    QFont font(QStringLiteral("Barlow"));
    font.setPixelSize(pixelSize);
    font.setWeight(strong ? QFont::Medium : QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void paintKeycap(QPainter& painter, const KeycapPaint& paint) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Multiplied with the painter's current opacity, so a view that already fades its drawing
    // keeps that fade.
    painter.setOpacity(painter.opacity() * paint.opacity);
    const QPainterPath path = keycapPath(*paint.shape, paint.box, paint.look->cornerRadius);
    fillCap(painter, paint, path);
    // Looks without content end here, so `content` is not read for them and they get no focus ring
    // either.
    if (!paint.look->content) {
        painter.restore();
        return;
    }
    if (!paint.content->caption.isEmpty()) {
        paintCaption(painter, paint);
    }
    paintLegend(painter, paint);
    if (paint.content->modifierMarker && !paint.look->suppressModifierMarker) {
        paintModifierMarker(painter, paint.box);
    }
    painter.restore();
    // Drawn after the restore, so a dimmed cap still gets a ring that paint.opacity does not fade.
    if (paint.focusRing) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        paintFocusRing(painter, paint);
        painter.restore();
    }
}

} // namespace ruzedor::ui
