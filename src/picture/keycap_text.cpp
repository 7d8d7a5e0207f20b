/*
 * Fits cap texts into a given room by trying smaller and smaller fonts. fitKeycapText asks
 * wholeLines for an uncut layout at each size, and turns to legendLines for a cut one only when
 * the smallest size fails too. Measuring takes its fonts from keycapFont, and painting must use
 * the same ones for the measured widths to hold.
 */
#include "picture/keycap_text.h"

#include <algorithm>
#include <map>
#include <QFontMetricsF>
#include <QTextLayout>

namespace ruzedor::picture {

// The reference stays valid while the cache grows, because a std::map does not move its elements.
const QFont& keycapFont(int pixelSize, bool strong) {
    // Every cap of a picture asks for the same few fonts on every paint.
    static std::map<std::pair<int, bool>, QFont> fonts;
    const auto key = std::make_pair(pixelSize, strong);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        QFont font(QStringLiteral("Barlow"));
        font.setPixelSize(pixelSize);
        font.setWeight(strong ? QFont::Medium : QFont::Normal);
        font.setHintingPreference(QFont::PreferNoHinting);
        found = fonts.emplace(key, font).first;
    }
    return found->second;
}

QStringList legendLines(const QString& legend, const QFont& font, double width, int maxLines) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    const QStringList paragraphs = legend.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Reached only when a further line exists, counted over all paragraphs: with maxLines
            // at 2, the third line causes the second to be cut.
            if (static_cast<int>(lines.size()) == maxLines) {
                // Text is left over: the last kept line shows that with an ellipsis.
                lines.last() = metrics.elidedText(lines.last() + QStringLiteral("…"), Qt::ElideRight, width);
                layout.endLayout();
                return lines;
            }
            const QString text = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            // Wrapping happens at word boundaries, so a single word can be wider than the line and
            // is cut here.
            lines << metrics.elidedText(text, Qt::ElideRight, width);
        }
        layout.endLayout();
    }
    return lines;
}

namespace {

// The text broken at word boundaries into lines of at most `width`; empty when a word alone is
// wider.
QStringList wholeLines(const QString& text, const QFont& font, double width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // A word that cannot be wrapped overflows its line; giving up here makes the caller
            // try a smaller font.
            if (line.naturalTextWidth() > width) {
                layout.endLayout();
                return {};
            }
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace

FittedText fitKeycapText(const QString& text, bool strong, int size, int floor, const QSizeF& room,
                         int maxLines) {
    // From size 14 with floor 9 this tries up to six sizes. A size already at or below the floor
    // is tried once.
    for (int pixelSize = size;; --pixelSize) {
        const QFont& font = keycapFont(pixelSize, strong);
        // A height of 36 with a line spacing of 15 gives 2 lines; too little height still gives 1.
        const int lineRoom =
            std::clamp(static_cast<int>(room.height() / QFontMetricsF(font).lineSpacing()), 1, maxLines);
        const QStringList lines = wholeLines(text, font, room.width());
        if (!lines.isEmpty() && lines.size() <= lineRoom) {
            return {pixelSize, lines};
        }
        if (pixelSize <= floor) {
            return {pixelSize, legendLines(text, font, room.width(), lineRoom)};
        }
    }
}

} // namespace ruzedor::picture
