#include "picture/body_painter.h"

#include "picture/keycap_painter.h"

#include <QPainter>

namespace ruzedor::picture {
namespace {

constexpr double outlineWidth = 2;
constexpr double cornerRadius = 5;

// A closed outline with rounded corners, drawn through the key cap outline helper by treating
// the body as one big "key" of unit size 1.
QPainterPath roundedOutline(const std::vector<QPointF>& points) {
    model::KeycapShape shape;
    shape.unitSize = QSizeF(1, 1);
    double right = 0;
    double bottom = 0;
    for (const QPointF& point : points) {
        right = std::max(right, point.x());
        bottom = std::max(bottom, point.y());
    }
    shape.width = right;
    shape.height = bottom;
    shape.outline = points;
    return keycapPath(shape, QRectF(0, 0, right, bottom), cornerRadius);
}

// The split body: two halves whose inner edges step outwards towards the thumb rows.
void paintSplitBody(QPainter& painter, const BodyColors& colors) {
    static const QPainterPath left =
        roundedOutline({{2, 2}, {340, 2}, {340, 172}, {364, 262}, {364, 328}, {2, 328}});
    static const QPainterPath right =
        roundedOutline({{346, 2}, {824, 2}, {824, 328}, {370, 328}, {370, 262}, {346, 172}});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.outline, outlineWidth));
    painter.setBrush(colors.fill);
    painter.drawPath(left);
    painter.drawPath(right);
    painter.restore();
}

} // namespace

BodyPainter bodyPainterFor(model::FramePainter painter, const BodyColors& colors) {
    switch (painter) {
    case model::FramePainter::zoradavIdBody:
        return [colors](QPainter& target, const QSizeF&) { paintSplitBody(target, colors); };
    }
    return {};
}

} // namespace ruzedor::picture
