/*
 * Writes a cheat sheet to a file as PDF, SVG or PNG, or paints it on a paged device.
 * writeCheatSheet picks the format from the file name, opens a QSaveFile and hands it to the
 * writer for that format. PDF output goes through paintCheatSheetPages, which fits each layer to a
 * page of its own, while SVG and PNG share paintStacked, which puts the pages into a single
 * picture.
 */
#include "picture/cheat_sheet_export.h"

#include <QFileInfo>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace ruzedor::picture {
namespace {

// PNG pixels per logical pixel of the page, so the legends stay sharp when printed.
constexpr qreal pngScale = 2;

QSizeF stackedSize(const CheatSheet& sheet) {
    QSizeF size;
    for (const int layer : sheet.layers) {
        const QSizeF page = cheatSheetPageSize(sheet, layer);
        size = QSizeF(std::max(size.width(), page.width()), size.height() + page.height());
    }
    return size;
}

// The pages one below the other, each from the left edge.
void paintStacked(QPainter& painter, const CheatSheet& sheet) {
    for (const int layer : sheet.layers) {
        paintCheatSheetPage(painter, sheet, layer);
        // The shifts add up: after pages 400 and 500 high, the third starts at 900. This relies on
        // paintCheatSheetPage restoring the painter's state.
        painter.translate(0, cheatSheetPageSize(sheet, layer).height());
    }
}

bool writePdf(const CheatSheet& sheet, QIODevice& file) {
    QPdfWriter writer(&file);
    // Page layout and resolution are set before painting begins, as paintCheatSheetPages takes the
    // space it can fill from the painter's viewport.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setResolution(300);
    //% "Keymap cheat sheet"
    writer.setTitle(qtTrId("cheatSheet.documentTitle"));
    writer.setCreator(QStringLiteral("Ruzedor Tool"));
    paintCheatSheetPages(writer, sheet);
    return true;
}

bool writeSvg(const CheatSheet& sheet, QIODevice& file) {
    const QSizeF size = stackedSize(sheet);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size.toSize());
    // The size above is rounded to whole units, while the view box keeps the exact one, so the
    // drawing can use page coordinates unchanged.
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(qtTrId("cheatSheet.documentTitle"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        return false;
    }
    paintStacked(painter, sheet);
    return painter.end();
}

bool writePng(const CheatSheet& sheet, QIODevice& file) {
    const QSizeF size = stackedSize(sheet);
    QImage image((size * pngScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Lets the pages be painted in logical coordinates although the image has twice as many pixels
    // each way: a page 864 wide covers 1728 pixels.
    image.setDevicePixelRatio(pngScale);
    // A new QImage holds uninitialised pixels, and rounding its size may leave an edge that no
    // page covers.
    image.fill(sheet.palette.page);
    QPainter painter(&image);
    paintStacked(painter, sheet);
    // Painting has to end before the image is saved.
    painter.end();
    return image.save(&file, "PNG");
}

} // namespace

std::optional<CheatSheetFormat> cheatSheetFormatOf(const QString& path) {
    // Only the part after the last dot counts: "keys.svg.PNG" is a PNG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("pdf")) {
        return CheatSheetFormat::pdf;
    }
    if (suffix == QStringLiteral("svg")) {
        return CheatSheetFormat::svg;
    }
    if (suffix == QStringLiteral("png")) {
        return CheatSheetFormat::png;
    }
    return std::nullopt;
}

void paintCheatSheetPages(QPagedPaintDevice& device, const CheatSheet& sheet) {
    QPainter painter(&device);
    const QRectF area = painter.viewport();
    bool first = true;
    for (const int layer : sheet.layers) {
        // The device starts with its first page open, so three layers need only two new pages.
        if (!first) {
            device.newPage();
        }
        first = false;
        const QSizeF page = cheatSheetPageSize(sheet, layer);
        // The smaller ratio makes both sides fit. For an area of 3000 by 2000 and a page of 1000
        // by 800 it is 2.5, not 3; the page becomes 2500 wide and starts 250 from the left.
        const qreal scale = std::min(area.width() / page.width(), area.height() / page.height());
        painter.save();
        // Shifting before scaling keeps the offset in device pixels.
        painter.translate(area.left() + (area.width() - page.width() * scale) / 2, area.top());
        painter.scale(scale, scale);
        paintCheatSheetPage(painter, sheet, layer);
        painter.restore();
    }
}

QString writeCheatSheet(const CheatSheet& sheet, const QString& path) {
    const std::optional<CheatSheetFormat> format = cheatSheetFormatOf(path);
    if (!format) {
        //% "“%1” is not a PDF, SVG or PNG file name."
        return qtTrId("cheatSheet.error.format").arg(path);
    }
    // QSaveFile writes to a temporary file, so an existing sheet at the path stays intact until
    // commit() succeeds.
    QSaveFile file(path);
    //% "Could not write “%1”: %2"
    const auto failure = [&] { return qtTrId("cheatSheet.error.write").arg(path, file.errorString()); };
    if (!file.open(QIODevice::WriteOnly)) {
        return failure();
    }
    bool written = false;
    switch (*format) {
    case CheatSheetFormat::pdf:
        written = writePdf(sheet, file);
        break;
    case CheatSheetFormat::svg:
        written = writeSvg(sheet, file);
        break;
    case CheatSheetFormat::png:
        written = writePng(sheet, file);
        break;
    }
    if (!written) {
        file.cancelWriting();
        return failure();
    }
    // commit() also fails when an earlier write to the file did, so such errors surface here even
    // if the writer returned true.
    if (!file.commit()) {
        return failure();
    }
    return {};
}

} // namespace ruzedor::picture
