#pragma once

#include <QFont>
#include <QStringList>

namespace ruzedor::ui {

// The font of key cap texts: Barlow at a pixel size (made once per size and weight).
const QFont& keycapFont(int pixelSize, bool strong);

// The legend broken into at most `maxLines` lines that fit `width`; the last line kept is cut
// with an ellipsis when text is left over.
QStringList legendLines(const QString& legend, const QFont& font, double width, int maxLines = 4);

} // namespace ruzedor::ui
