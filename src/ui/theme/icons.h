#pragma once

#include "picture/tinted_pixmap.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Icons are single-colour SVGs in the resources (":/icons/<name>.svg"); they are tinted to the
// current theme's text colour so the same files serve the light and the dark theme.
namespace ruzedor::ui {

using picture::tintedPixmap;

// An icon with a normal and a disabled look (the disabled one at 40 % opacity).
QIcon tintedIcon(const QString& name, const QColor& color, int size = 20);

// The icon with a small dot in its top-right corner (pending edits on an Upload command).
QIcon badgedIcon(const QString& name, const QColor& color, const QColor& dot, int size = 20);

} // namespace ruzedor::ui
