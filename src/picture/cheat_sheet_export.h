#pragma once

#include "picture/cheat_sheet.h"

#include <optional>
#include <QString>

class QPagedPaintDevice;

namespace ruzedor::picture {

enum class CheatSheetFormat { pdf, svg, png };

// The format a file name asks for by its extension (any letter case); none for other extensions.
std::optional<CheatSheetFormat> cheatSheetFormatOf(const QString& path);

// Paints one page per layer of the sheet on a paged device (a PDF writer or a printer), each page
// scaled to fit the device's page, centred at the top.
void paintCheatSheetPages(QPagedPaintDevice& device, const CheatSheet& sheet);

// Writes the sheet to `path` in the format of its extension: a PDF page per layer, or for SVG and
// PNG one picture with the layers' pages one below the other. The file is replaced only when the
// whole sheet was written. Returns an empty string on success, else what went wrong, for the user.
QString writeCheatSheet(const CheatSheet& sheet, const QString& path);

} // namespace ruzedor::picture
