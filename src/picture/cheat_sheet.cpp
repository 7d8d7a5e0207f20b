/*
 * Lays out and paints one page per layer: a title, the keyboard picture and the macros that the
 * layer's bindings run. Size and drawing are worked out separately: cheatSheetPageSize adds up the
 * same margins, gaps and text heights that paintCheatSheetPage and paintMacros later step through,
 * so a change to one side needs the same change on the other. Everything is read from the
 * CheatSheet passed in and nothing is kept between calls.
 */
#include "picture/cheat_sheet.h"

#include "model/behavior/behavior_codec.h"
#include "model/behavior/behavior_tooltip.h"
#include "model/behavior/keycap_content.h"
#include "model/keyboard/picture_geometry.h"
#include "picture/body_painter.h"
#include "picture/keycap_painter.h"
#include "picture/layer_look.h"

#include <QFontMetricsF>
#include <QPainter>
#include <set>

namespace ruzedor::picture {
namespace {

constexpr double margin = 32;
constexpr double titleGap = 12;
constexpr double macrosGap = 24;
constexpr double macroSpacing = 6;
constexpr int titlePixelSize = 24;
constexpr int headingPixelSize = 16;
constexpr int textPixelSize = 13;
// Used for measuring as well as drawing, so that text breaks into the same lines both times and
// fills exactly the height reserved for it.
constexpr int wrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

QFont pageFont(int pixelSize, QFont::Weight weight) {
    QFont font(QStringLiteral("Barlow"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The pointer leads into the sheet's own keymap and is valid only as long as that is neither
// changed nor destroyed. It is null for a layer the keymap lacks.
const std::vector<model::BehaviorRaw>* bindingsOf(const CheatSheet& sheet, int layer) {
    const auto found = sheet.keymap.layerMap.find(layer);
    return found == sheet.keymap.layerMap.end() ? nullptr : &found->second;
}

// A missing layer or an index out of range gives a default Behavior, so the key can still be
// drawn.
model::Behavior behaviorAt(const std::vector<model::BehaviorRaw>* bindings, int keymapIndex) {
    if (bindings == nullptr || keymapIndex < 0 || static_cast<std::size_t>(keymapIndex) >= bindings->size()) {
        return {};
    }
    return model::behaviorFromRaw((*bindings)[static_cast<std::size_t>(keymapIndex)]);
}

// A macro step as its key cap would label it, on one line; a key with modifiers as tooltips write
// it ("Ctrl+A"), since a cap shows only a marker for them.
QString stepText(const model::BehaviorRaw& step, const model::HidKeyTable& legends) {
    const model::Behavior behavior = model::behaviorFromRaw(step);
    const model::KeycapContent content = model::keycapContent(behavior, legends);
    // The tooltip form is used only for a key with modifiers that the legend table knows and whose
    // cap has no caption. Other steps are put together from caption and legend below.
    if (const std::optional<model::KeyStroke> key = model::firstKey(behavior);
        key && key->mods != 0 && content.caption.isEmpty() && legends.contains(key->key)) {
        return model::tooltipKeyText(*key, legends.lookup(key->key));
    }
    QStringList parts;
    if (!content.caption.isEmpty()) {
        parts << content.caption;
    }
    if (!content.legend.isEmpty()) {
        // A legend may span several lines on a cap, but a step must stay on one.
        parts << QString(content.legend).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    // The question mark keeps a step without any text visible, so the sequence does not look
    // shorter than it is.
    return parts.isEmpty() ? QStringLiteral("?") : parts.join(QLatin1Char(' '));
}

QString macrosHeading() {
    //% "Macros"
    return qtTrId("cheatSheet.macrosHeading");
}

QString macroLine(const MacroListing& macro) {
    return macro.title + QStringLiteral(": ") + macro.steps.join(QStringLiteral("  \u2192  "));
}

double textWidth(const CheatSheet& sheet) {
    return sheet.layoutConfig.size.width();
}

double lineBlockHeight(const QFont& font, const QString& text, double width) {
    // The width forces the line breaks, while the huge height leaves room for as many lines as the
    // text needs.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), wrap, text).height();
}

double titleHeight() {
    return QFontMetricsF(pageFont(titlePixelSize, QFont::DemiBold)).height();
}

// Mirrors the steps of paintMacros. Two macros whose lines are each 16 high take 24 + heading
// height + 2 * (6 + 16); without macros the block takes no space, not even its gap.
double macrosHeight(const CheatSheet& sheet, const std::vector<MacroListing>& macros) {
    if (macros.empty()) {
        return 0;
    }
    double height = macrosGap + QFontMetricsF(pageFont(headingPixelSize, QFont::DemiBold)).height();
    const QFont font = pageFont(textPixelSize, QFont::Normal);
    for (const MacroListing& macro : macros) {
        height += macroSpacing + lineBlockHeight(font, macroLine(macro), textWidth(sheet));
    }
    return height;
}

void paintMacros(QPainter& painter, const CheatSheet& sheet, const std::vector<MacroListing>& macros,
                 double top) {
    if (macros.empty()) {
        return;
    }
    const double width = textWidth(sheet);
    top += macrosGap;
    const QFont heading = pageFont(headingPixelSize, QFont::DemiBold);
    painter.setPen(sheet.palette.text);
    painter.setFont(heading);
    const double headingHeight = QFontMetricsF(heading).height();
    painter.drawText(QRectF(margin, top, width, headingHeight), wrap, macrosHeading());
    top += headingHeight;
    const QFont font = pageFont(textPixelSize, QFont::Normal);
    painter.setFont(font);
    for (const MacroListing& macro : macros) {
        top += macroSpacing;
        const QString line = macroLine(macro);
        const double height = lineBlockHeight(font, line, width);
        painter.drawText(QRectF(margin, top, width, height), wrap, line);
        // The measured height moves the next macro down, so a line that wraps pushes the following
        // ones instead of overlapping them.
        top += height;
    }
}

} // namespace

QString cheatSheetLayerTitle(const CheatSheet& sheet, int layer) {
    //% "Layer %1"
    return model::layerTitle(layer, sheet.layerNames, qtTrId("cheatSheet.layerTitle").arg(layer));
}

std::vector<int> sheetLayers(const model::Keymap& keymap, bool withBlankLayers) {
    std::vector<int> layers;
    for (const auto& [layer, bindings] : keymap.layerMap) {
        if (withBlankLayers || !model::isBlankLayer(bindings)) {
            layers.push_back(layer);
        }
    }
    return layers;
}

std::vector<MacroListing> macrosUsedOnLayer(const CheatSheet& sheet, int layer) {
    // The set drops duplicates and sorts: keys running macros 3, 1 and 3 give a list of 1, then 3.
    std::set<std::int64_t> used;
    if (const std::vector<model::BehaviorRaw>* bindings = bindingsOf(sheet, layer)) {
        for (const model::BehaviorRaw& binding : *bindings) {
            const model::Behavior behavior = model::behaviorFromRaw(binding);
            if (const auto* macro = behavior.as<model::MacroBehavior>()) {
                used.insert(macro->index);
            }
        }
    }
    std::vector<MacroListing> listings;
    for (const std::int64_t index : used) {
        const auto found = sheet.keymap.macroMap.find(static_cast<int>(index));
        if (found == sheet.keymap.macroMap.end()) {
            continue;
        }
        MacroListing listing;
        //% "Macro %1"
        listing.title = qtTrId("cheatSheet.macroTitle").arg(index);
        for (const model::BehaviorRaw& step : found->second.bindings) {
            // Dereferences the sheet's legends, as paintSheetKeyboard does too, so they must be
            // set before either is called.
            listing.steps << stepText(step, *sheet.legends);
        }
        listings.push_back(std::move(listing));
    }
    return listings;
}

void paintSheetKeyboard(QPainter& painter, const CheatSheet& sheet, int layer) {
    const model::LayoutConfig& config = sheet.layoutConfig;
    const bool dark = sheet.look == SheetLook::dark;
    // bodyPainterFor returns an empty function for a painter it has no drawing for; the caps are
    // then drawn without a body.
    if (const BodyPainter body =
            bodyPainterFor(config.framePainer, dark ? screenBodyColors : paperBodyColors)) {
        body(painter, config.size);
    }
    const model::PictureGeometry geometry(config.layout, config.keycapShape, config.padding);
    const KeycapLook look = dark ? layerKeycapLook() : paperKeycapLook();
    const std::vector<model::BehaviorRaw>* bindings = bindingsOf(sheet, layer);
    for (const model::PictureKey& key : geometry.keys()) {
        const model::KeycapContent content =
            model::keycapContent(behaviorAt(bindings, key.keymapIndex), *sheet.legends);
        // Shape, look and content are passed by address and must outlive this call, which is why
        // they are held in named variables.
        paintKeycap(painter,
                    KeycapPaint{key.box, &key.shape, &look, &content, look.color, 1.0, false, QColor()});
    }
}

QSizeF cheatSheetPageSize(const CheatSheet& sheet, int layer) {
    // A keyboard 800 wide and 300 high gives a page 864 wide and 32 + title + 12 + 300 + macros +
    // 32 high.
    const QSizeF keyboard = sheet.layoutConfig.size;
    return {keyboard.width() + 2 * margin, margin + titleHeight() + titleGap + keyboard.height() +
                                               macrosHeight(sheet, macrosUsedOnLayer(sheet, layer)) + margin};
}

void paintCheatSheetPage(QPainter& painter, const CheatSheet& sheet, int layer) {
    // The outer save returns the painter to the caller without this page's hints, font and pen,
    // which matters when several pages are painted in a row.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), cheatSheetPageSize(sheet, layer)), sheet.palette.page);
    const QFont title = pageFont(titlePixelSize, QFont::DemiBold);
    painter.setFont(title);
    painter.setPen(sheet.palette.text);
    painter.drawText(QRectF(margin, margin, textWidth(sheet), titleHeight()), wrap,
                     cheatSheetLayerTitle(sheet, layer));
    // Repeats the top part of the sum in cheatSheetPageSize.
    const double keyboardTop = margin + titleHeight() + titleGap;
    // The inner save confines the shift to the keyboard, which paints from the origin. Title and
    // macros use page coordinates.
    painter.save();
    painter.translate(margin, keyboardTop);
    paintSheetKeyboard(painter, sheet, layer);
    painter.restore();
    // Passes the keyboard's bottom edge; paintMacros adds the gap itself.
    paintMacros(painter, sheet, macrosUsedOnLayer(sheet, layer),
                keyboardTop + sheet.layoutConfig.size.height());
    painter.restore();
}

} // namespace ruzedor::picture
