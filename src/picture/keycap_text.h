#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>

namespace ruzedor::picture {

// The font of key cap texts: Barlow at a pixel size (made once per size and weight).
const QFont& keycapFont(int pixelSize, bool strong);

// The legend broken into at most `maxLines` lines that fit `width`; the last line kept is cut
// with an ellipsis when text is left over.
QStringList legendLines(const QString& legend, const QFont& font, double width, int maxLines = 4);

// A cap text laid out at the size it fits.
struct FittedText {
    int pixelSize = 0;
    QStringList lines;
};

// `text` at the largest pixel size from `size` down to `floor` at which it fits `room` whole: at
// most `maxLines` lines (fewer when the room is lower), no word broken or cut. Only at the floor
// is what does not fit cut with an ellipsis.
FittedText fitKeycapText(const QString& text, bool strong, int size, int floor, const QSizeF& room,
                         int maxLines);

} // namespace ruzedor::picture
