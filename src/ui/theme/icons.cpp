/*
 * Builds icons from tinted pixmaps made for pixel ratios 1 and 2, so they suit both ordinary and
 * high-density screens.
 */
#include "ui/theme/icons.h"

#include <QPainter>

namespace ruzedor::ui {

QIcon tintedIcon(const QString& name, const QColor& color, int size) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(tintedPixmap(name, size, color, ratio), QIcon::Normal);
        QColor disabled = color;
        // This replaces the colour's own alpha and does not scale it.
        disabled.setAlphaF(0.4f);
        icon.addPixmap(tintedPixmap(name, size, disabled, ratio), QIcon::Disabled);
    }
    return icon;
}

QIcon badgedIcon(const QString& name, const QColor& color, const QColor& dot, int size) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap = tintedPixmap(name, size, color, ratio);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        const qreal diameter = size * 0.3;
        // At size 20 the dot is 6 wide and its box starts at x = 14, y = 0.
        painter.drawEllipse(QRectF(size - diameter, 0, diameter, diameter));
        // Painting must end before the icon takes its copy of the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace ruzedor::ui
