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
    // With every layer: the blank ones too (all keys transparent or none).
    bool blankLayers = false;
};

// Asks whether to export every layer or only the one shown (every layer preselected), whether every
// layer takes in the blank ones (unticked), and whether to draw the caps dark as on screen (light
// preselected: the sheet is meant for paper); nothing when cancelled.
std::optional<ExportChoice> askExportChoice(QWidget* parent);

// The check box that picks the dark caps, unchecked; export and print offer the same one.
QCheckBox* darkCapsBox(QWidget* parent);
// The check box that adds the blank layers, unticked; export and print offer the same one.
QCheckBox* blankLayersBox(QWidget* parent);

} // namespace ruzedor::ui
