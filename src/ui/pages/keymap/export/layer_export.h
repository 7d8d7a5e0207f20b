#pragma once

#include "picture/cheat_sheet.h"
#include "ui/pages/keymap/export/export_scope_dialog.h"
#include "ui/theme/theme_colors.h"

#include <functional>
#include <QObject>

class QWidget;

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

class KeyLegends;

// Export and Print of the keymap as a cheat sheet: the edited keymap as the page shows it (unsaved
// edits included, no keyboard traffic), with the legends of the user's keyboard settings.
class LayerExport : public QObject {
    Q_OBJECT
public:
    using ExportQuestion = std::function<std::optional<ExportChoice>(QWidget* parent)>;

    LayerExport(config::AppState& state, const KeyLegends& legends, std::function<int()> shownLayer,
                QWidget* dialogParent);

    // Replaces the question of which layers to export and how (tests answer it).
    void setExportQuestion(ExportQuestion ask) { ask_ = std::move(ask); }

    // The sheet of the shown layer, or of every layer with or without the blank ones, in a look.
    picture::CheatSheet sheet(const ExportChoice& choice) const;

    // Asks for the layers and a file, then writes it; reports the result through `finished`.
    void exportLayers();
    // Opens the print dialog and prints a page per layer (the dialog's page range picks layers);
    // the dialog's own tab offers the dark caps where the platform's dialog takes extra tabs.
    void print();

    // Whether this build can print (Qt Print Support was found).
    static bool canPrint();

Q_SIGNALS:
    void finished(ruzedor::ui::Severity severity, const QString& title, const QString& content);

private:
    config::AppState& state_;
    const KeyLegends& legends_;
    std::function<int()> shownLayer_;
    ExportQuestion ask_;
    QWidget* dialogParent_;
};

} // namespace ruzedor::ui
