#include "ui/pages/keymap/export/export_scope_dialog.h"

#include "ui/dialogs/content_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ruzedor::ui {

QCheckBox* darkCapsBox(QWidget* parent) {
    //% "Dark key caps, as on screen"
    auto* box = new QCheckBox(qtTrId("keymapExport.dialog.darkCaps"), parent);
    box->setObjectName(QStringLiteral("darkCaps"));
    return box;
}

QCheckBox* blankLayersBox(QWidget* parent) {
    //% "Blank layers too (every key transparent or none)"
    auto* box = new QCheckBox(qtTrId("keymapExport.dialog.blankLayers"), parent);
    box->setObjectName(QStringLiteral("blankLayers"));
    return box;
}

std::optional<ExportChoice> askExportChoice(QWidget* parent) {
    //% "Export layers"
    ContentDialog dialog(qtTrId("keymapExport.dialog.title"),
                         //% "Write a cheat sheet of the keymap as shown, with its unsaved edits: one page "
                         //% "per layer with the macros its keys run."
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
    QCheckBox* blank = blankLayersBox(&dialog);
    // Blank layers only matter when every layer is written; the box sits under that choice.
    blank->setContentsMargins(20, 0, 0, 0);
    QObject::connect(all, &QRadioButton::toggled, blank, &QCheckBox::setEnabled);
    QCheckBox* dark = darkCapsBox(&dialog);
    // Between the content and the spacing above the buttons.
    auto* column = static_cast<QVBoxLayout*>(dialog.layout());
    for (QWidget* choice : {static_cast<QWidget*>(all), static_cast<QWidget*>(blank),
                            static_cast<QWidget*>(shown), static_cast<QWidget*>(dark)}) {
        column->insertWidget(column->count() - 2, choice);
    }
    QWidget::setTabOrder(all, blank);
    QWidget::setTabOrder(blank, shown);
    QWidget::setTabOrder(shown, dark);
    QWidget::setTabOrder(dark, dialog.primaryButton());
    dialog.primaryButton()->setFocus();
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return ExportChoice{shown->isChecked() ? ExportScope::shownLayer : ExportScope::allLayers,
                        dark->isChecked() ? picture::SheetLook::dark : picture::SheetLook::light,
                        all->isChecked() && blank->isChecked()};
}

} // namespace ruzedor::ui
