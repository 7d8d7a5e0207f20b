#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace ruzedor::picture {

// A pixmap of the named icon (":/icons/<name>.svg"), `size` logical pixels square, painted in
// `color`. An unknown name gives a null pixmap.
QPixmap tintedPixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio = 1.0);

} // namespace ruzedor::picture
