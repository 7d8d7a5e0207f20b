/*
 * Lays a KeymapDocument out as the text parseKeymapText reads: the keyboard line, then layers,
 * macros and device settings, with a blank line before each block. A layer takes two passes: all
 * its bindings become text first, because a column is as wide as its longest cell, and only then
 * are the lines put together. The rows come from the same textRows the parser uses, so both sides
 * agree on which key a position stands for.
 */
#include "model/keymap_text/keymap_text_writer.h"

#include "model/keyboard/keyboard_model_registry.h"
#include "model/keymap_text/binding_text.h"
#include "model/keymap_text/text_rows.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace ruzedor::model {

namespace {

constexpr qsizetype cellGap = 2; // spaces between two bindings of a half
constexpr qsizetype halfGap = 6; // spaces between the halves
constexpr int macroStepsPerLine = 8;
const QString indent = QStringLiteral("    ");

// Cells of each row, one list per half.
struct RowCells {
    QStringList left;
    QStringList right;
};

// Widths are taken per column over all rows of one half, and the list grows to the longest row.
// The rows `&kp A`, `&trans` and `&kp ESC` give 7 and 6.
std::vector<qsizetype> columnWidths(const std::vector<RowCells>& rows, QStringList RowCells::*half) {
    std::vector<qsizetype> widths;
    for (const RowCells& row : rows) {
        const QStringList& cells = row.*half;
        widths.resize(std::max(widths.size(), static_cast<std::size_t>(cells.size())));
        for (qsizetype i = 0; i < cells.size(); ++i) {
            auto& width = widths[static_cast<std::size_t>(i)];
            width = std::max(width, cells[i].size());
        }
    }
    return widths;
}

QString joinAligned(const QStringList& cells, const std::vector<qsizetype>& widths) {
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            line += QString(cellGap, QLatin1Char(' '));
        }
        line += cells[i].leftJustified(widths[static_cast<std::size_t>(i)]);
    }
    return line;
}

// The length joinAligned gives a row that fills all columns: widths 7 and 6 make 7 + 6 + 2 = 15.
// No columns is a case of its own, as size() - 1 would wrap around.
qsizetype alignedWidth(const std::vector<qsizetype>& widths) {
    qsizetype total = 0;
    for (const qsizetype width : widths) {
        total += width;
    }
    return widths.empty() ? 0 : total + cellGap * static_cast<qsizetype>(widths.size() - 1);
}

QString layerBlock(int layer, const std::vector<BehaviorRaw>& bindings, const std::optional<QString>& name,
                   const TextRows& rows) {
    std::vector<RowCells> cells;
    for (const TextRow& row : rows.rows) {
        RowCells rowCells;
        for (std::size_t i = 0; i < row.indices.size(); ++i) {
            const QString text = bindingText(bindings[static_cast<std::size_t>(row.indices[i])]);
            (i < row.leftCount ? rowCells.left : rowCells.right).append(text);
        }
        cells.push_back(std::move(rowCells));
    }
    const auto leftWidths = columnWidths(cells, &RowCells::left);
    const auto rightWidths = columnWidths(cells, &RowCells::right);
    const qsizetype rightStart = alignedWidth(leftWidths) + halfGap;

    QString text = QStringLiteral("layer %1").arg(layer);
    if (name) {
        text += QStringLiteral(" \"%1\"").arg(*name);
    }
    text += QStringLiteral(" {\n");
    for (const RowCells& row : cells) {
        // The left half is padded to rightStart so that the right half starts in one column even
        // where a row has fewer keys on the left. A left width of 15 puts it at position 21.
        QString line = indent + joinAligned(row.left, leftWidths).leftJustified(rightStart) +
                       joinAligned(row.right, rightWidths);
        // The last cell is padded like the others, so blanks are left at the end of a line.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        text += line + QLatin1Char('\n');
    }
    // The parser starts a layer with default bindings, so these slots need no line while all are
    // undefined. Once one is used all are written, because the parser checks the full count.
    const bool unplacedUsed = std::any_of(rows.unplaced.begin(), rows.unplaced.end(), [&](int index) {
        return bindings[static_cast<std::size_t>(index)] != undefinedBehaviorRaw;
    });
    if (unplacedUsed) {
        text += indent + QStringLiteral("unplaced");
        for (const int index : rows.unplaced) {
            text += QLatin1Char(' ') + bindingText(bindings[static_cast<std::size_t>(index)]);
        }
        text += QLatin1Char('\n');
    }
    return text + QStringLiteral("}\n");
}

QString macroBlock(int macro, const MacroInfo& info) {
    QString text = QStringLiteral("macro %1 tap-ms %2 wait-ms %3")
                       .arg(macro)
                       .arg(info.config.defaultTapMs)
                       .arg(info.config.defaultWaitMs);
    // Written only when it differs from the number of steps listed, which is what the parser falls
    // back on.
    if (info.config.bindingsCount != static_cast<int>(info.bindings.size())) {
        text += QStringLiteral(" steps %1").arg(info.config.bindingsCount);
    }
    text += QStringLiteral(" {\n");
    // Twenty steps become lines of 8, 8 and 4.
    for (std::size_t first = 0; first < info.bindings.size(); first += macroStepsPerLine) {
        QStringList steps;
        for (std::size_t i = first; i < std::min(info.bindings.size(), first + macroStepsPerLine); ++i) {
            steps.append(bindingText(info.bindings[i]));
        }
        text += indent + steps.join(QLatin1String("  ")) + QLatin1Char('\n');
    }
    return text + QStringLiteral("}\n");
}

// 600000 becomes `600 s` and 1500 becomes `1500 ms`, so no remainder is lost.
QString timeText(std::int64_t milliseconds) {
    return milliseconds % 1000 == 0 ? QStringLiteral("%1 s").arg(milliseconds / 1000)
                                    : QStringLiteral("%1 ms").arg(milliseconds);
}

QString deviceBlock(const KeymapDocument& document) {
    // Tests whether the values are present, not what they are: a sleepEnabled holding false is
    // still written, as `off`. An empty result makes writeKeymapText leave out the blank line too.
    if (!document.idleTime && !document.sleepTime && !document.sleepEnabled) {
        return {};
    }
    QString text = QStringLiteral("device {\n");
    if (document.idleTime) {
        text += indent + QStringLiteral("idle ") + timeText(*document.idleTime) + QLatin1Char('\n');
    }
    if (document.sleepTime) {
        text += indent + QStringLiteral("sleep ") + timeText(*document.sleepTime) + QLatin1Char('\n');
    }
    if (document.sleepEnabled) {
        text += indent + QStringLiteral("sleep-enabled ") +
                (*document.sleepEnabled ? QStringLiteral("on") : QStringLiteral("off")) + QLatin1Char('\n');
    }
    return text + QStringLiteral("}\n");
}

} // namespace

QString writeKeymapText(const KeymapDocument& document, const KeyboardModel& model) {
    const TextRows rows = textRows(model);
    const auto length = static_cast<std::size_t>(model.features.keyboardSpec.keymapLength);
    const QString modelWord = modelName(productCodeId(model.product.code));

    // A single arg call fills both %1 marks, as it replaces all occurrences of the lowest-numbered
    // one.
    QString text = QStringLiteral("# Keymap of a %1 keyboard. Lines from # on are comments; the format is\n"
                                  "# described in docs/keymap-format.md.\n"
                                  "keyboard %1\n")
                       .arg(modelWord);
    for (const auto& [layer, bindings] : document.keymap.layerMap) {
        // layerBlock indexes the bindings by keymap slot without a check of its own, so a layer of
        // another length has to be refused first.
        if (bindings.size() != length) {
            throw std::invalid_argument("a layer of " + std::to_string(bindings.size()) +
                                        " bindings on a keyboard of " + std::to_string(length) + " keys");
        }
        const auto name = document.layerNames.find(layer);
        text +=
            QLatin1Char('\n') +
            layerBlock(layer, bindings,
                       name == document.layerNames.end() ? std::nullopt : std::optional(name->second), rows);
    }
    for (const auto& [macro, info] : document.keymap.macroMap) {
        text += QLatin1Char('\n') + macroBlock(macro, info);
    }
    const QString device = deviceBlock(document);
    if (!device.isEmpty()) {
        text += QLatin1Char('\n') + device;
    }
    return text;
}

} // namespace ruzedor::model
