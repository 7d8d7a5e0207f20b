#include "cli/layer_grid.h"

#include "model/behavior/behavior_codec.h"
#include "model/behavior/keycap_content.h"
#include "model/keyboard/key_placements.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ruzedor::cli {

QString gridLabel(const model::BehaviorRaw& binding, const model::HidKeyTable& legends) {
    const model::KeycapContent content = model::keycapContent(model::behaviorFromRaw(binding), legends);
    // A sub-legend sits above the symbol on a cap; the grid shows the symbol only.
    const QString symbol = content.legend.section(QLatin1Char('\n'), -1);
    QString label = content.caption;
    if (!symbol.isEmpty())
        label += (label.isEmpty() ? QString() : QStringLiteral(" ")) + symbol;
    if (content.modifierMarker)
        label += QLatin1Char('*');
    if (content.warning && label.isEmpty())
        return QStringLiteral("?");
    return label.isEmpty() ? QStringLiteral(".") : label;
}

namespace {

// A label that does not fit loses its spaces and brackets first ("bt SEL(0)" -> "btSEL0"), so the
// number at its end survives; then its end.
QString fitLabel(QString label, int width) {
    for (const QChar spare : {QLatin1Char(' '), QLatin1Char('('), QLatin1Char(')')}) {
        if (label.size() > width)
            label.remove(spare);
    }
    return label.left(width);
}

} // namespace

QStringList layerGrid(const model::KeyboardLayout& layout, const std::vector<model::BehaviorRaw>& bindings,
                      const model::HidKeyTable& legends) {
    const model::KeycapShape unit{
        .unitSize = QSizeF(1, 1), .width = 1, .height = 1, .fraction = 0, .outline = {}};
    struct Cell {
        int column;
        int width;
        QString label;
    };
    std::map<long, std::vector<Cell>> lines;
    for (const model::PlacedKey& key : model::keyPositions(layout, unit)) {
        if (key.keymapIndex < 0 || static_cast<std::size_t>(key.keymapIndex) >= bindings.size())
            continue;
        const int width = std::max(1, static_cast<int>(std::lround(key.shape.width * gridCellChars)) - 1);
        lines[std::lround(key.top)].push_back(
            {static_cast<int>(std::lround(key.left * gridCellChars)), width,
             fitLabel(gridLabel(bindings[static_cast<std::size_t>(key.keymapIndex)], legends), width)});
    }
    QStringList text;
    for (auto& [line, cells] : lines) {
        std::sort(cells.begin(), cells.end(),
                  [](const Cell& a, const Cell& b) { return a.column < b.column; });
        QString row;
        for (const Cell& cell : cells) {
            // Rounding may bring two keys together: keep at least one space between labels.
            const int column = row.isEmpty() ? cell.column : std::max<int>(cell.column, row.size() + 1);
            row += QString(column - row.size(), QLatin1Char(' ')) + cell.label;
        }
        text << row;
    }
    return text;
}

} // namespace ruzedor::cli
