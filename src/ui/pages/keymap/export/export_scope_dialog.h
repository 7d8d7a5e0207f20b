#pragma once

#include <optional>

class QWidget;

namespace ruzedor::ui {

// Which layers a cheat sheet shows.
enum class ExportScope { allLayers, shownLayer };

// Asks whether to export every layer or only the one shown (every layer preselected); nothing
// when cancelled.
std::optional<ExportScope> askExportScope(QWidget* parent);

} // namespace ruzedor::ui
