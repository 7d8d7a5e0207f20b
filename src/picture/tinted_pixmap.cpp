/*
 * Renders an icon's vector file at device resolution and recolours it through its alpha.
 */
#include "picture/tinted_pixmap.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ruzedor::picture {

QPixmap tintedPixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio) {
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!renderer.isValid()) {
        return {};
    }
    // A size of 24 at ratio 1.5 gives 36 device pixels.
    const int device = qRound(size * devicePixelRatio);
    QPixmap pixmap(device, device);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, device, device));
    // Keep the shape's alpha and replace its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    // Set only after painting, since the drawing above counts in device pixels.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace ruzedor::picture
