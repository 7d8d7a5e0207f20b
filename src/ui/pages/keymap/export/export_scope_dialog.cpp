#include "ui/pages/keymap/export/export_scope_dialog.h"

#include "ui/dialogs/content_dialog.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ruzedor::ui {

std::optional<ExportScope> askExportScope(QWidget* parent) {
    //% "Export layers"
    ContentDialog dialog(qtTrId("keymapExport.dialog.title"),
                         //% "Write a cheat sheet of the keymap as shown, with its unsaved edits: one page per
                         // layer with the macros its keys run."
                         qtTrId("keymapExport.dialog.content"),
                         //% "Export…"
                         qtTrId("keymapExport.dialog.export"), qtTrId("common.widget.cancel"), parent);
    //% "All layers"
    auto* all = new QRadioButton(qtTrId("keymapExport.dialog.allLayers"), &dialog);
    //% "Shown layer"
    auto* shown = new QRadioButton(qtTrId("keymapExport.dialog.shownLayer"), &dialog);
    auto* group = new QButtonGroup(&dialog);
    group->addButton(all);
    group->addButton(shown);
    all->setChecked(true);
    // Between the content and the spacing above the buttons.
    auto* column = static_cast<QVBoxLayout*>(dialog.layout());
    column->insertWidget(column->count() - 2, all);
    column->insertWidget(column->count() - 2, shown);
    QWidget::setTabOrder(all, shown);
    QWidget::setTabOrder(shown, dialog.primaryButton());
    dialog.primaryButton()->setFocus();
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return shown->isChecked() ? ExportScope::shownLayer : ExportScope::allLayers;
}

} // namespace ruzedor::ui
