#pragma once

#include "picture/cheat_sheet.h"

#include <optional>

class QCheckBox;
class QWidget;

namespace ruzedor::ui {

// Which layers a cheat sheet shows.
enum class ExportScope { allLayers, shownLayer };

// What the export question answers: the layers, and how the keyboard is drawn.
struct ExportChoice {
    ExportScope scope = ExportScope::allLayers;
    picture::SheetLook look = picture::SheetLook::light;
};

// Asks whether to export every layer or only the one shown (every layer preselected) and whether
// to draw the caps dark as on screen (light preselected: the sheet is meant for paper); nothing
// when cancelled.
std::optional<ExportChoice> askExportChoice(QWidget* parent);

// The check box that picks the dark caps, unchecked; export and print offer the same one.
QCheckBox* darkCapsBox(QWidget* parent);

} // namespace ruzedor::ui
