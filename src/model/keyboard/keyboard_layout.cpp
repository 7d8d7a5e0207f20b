/*
 * Turns the layout value types into one-line text that names their fields in declaration order.
 * The forms nest: a KeyboardLayout prints its rows, a row its keys, and a key its position and
 * outline, while keys and cap shapes share keyOutlineText.
 */
#include "model/keyboard/keyboard_layout.h"

#include <QStringList>

namespace ruzedor::model {

namespace {

// Takes item types that have a toString; an empty list gives [].
template <typename Item> QString listText(const std::vector<Item>& items) {
    QStringList parts;
    for (const Item& item : items) {
        parts.append(item.toString());
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

QString keyOutlineText(const KeyOutline& outline) {
    // A missing outline prints as null and an outline without points as [], so the two stay
    // distinct.
    if (!outline) {
        return QStringLiteral("null");
    }
    QStringList points;
    for (const QPointF& point : *outline) {
        // The default number format drops trailing zeros, so 1.0 prints as 1.
        points.append(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()));
    }
    return QLatin1Char('[') + points.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString MatrixPos::toString() const {
    return QStringLiteral("MatrixPos(row: %1, col: %2)").arg(row).arg(col);
}

QString Matrix::toString() const {
    return QStringLiteral("Matrix(rows: %1, cols: %2)").arg(rows).arg(cols);
}

QString KeyLayout::toString() const {
    return QStringLiteral("KeyLayout(pos: %1, x: %2, y: %3, w: %4, h: %5, rx: %6, ry: %7, polygon: %8)")
        .arg(pos.toString())
        .arg(x)
        .arg(y)
        .arg(w)
        .arg(h)
        .arg(rx)
        .arg(ry)
        .arg(keyOutlineText(polygon));
}

QString KeyLayoutRow::toString() const {
    return QStringLiteral("KeyLayoutRow(keys: %1, x: %2, y: %3)").arg(listText(keys)).arg(x).arg(y);
}

QString KeyboardLayout::toString() const {
    return QStringLiteral("KeyboardLayout(matrix: %1, layout: %2)").arg(matrix.toString(), listText(layout));
}

QString KeycapShape::toString() const {
    return QStringLiteral("KeycapShape(unitSize: (%1, %2), width: %3, height: %4, fraction: %5, outline: %6)")
        .arg(unitSize.width())
        .arg(unitSize.height())
        .arg(width)
        .arg(height)
        .arg(fraction)
        .arg(keyOutlineText(outline));
}

} // namespace ruzedor::model
