#include "ui/pages/keymap/export/layer_export.h"

#include "config/app_state.h"
#include "config/edits/macros_editor.h"
#include "config/edits/pending_changes.h"
#include "config/files/file_dialogs.h"
#include "config/operations/loaded_config.h"
#include "picture/cheat_sheet_export.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/pages/keymap/shown_model.h"

#ifdef RUZEDOR_HAS_PRINT_SUPPORT
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#endif

namespace ruzedor::ui {
namespace {

std::vector<config::FileTypeGroup> cheatSheetTypes() {
    return {
        //% "PDF document"
        {qtTrId("keymapExport.type.pdf"), {QStringLiteral("pdf")}, {QStringLiteral("application/pdf")}},
        //% "SVG picture"
        {qtTrId("keymapExport.type.svg"), {QStringLiteral("svg")}, {QStringLiteral("image/svg+xml")}},
        //% "PNG picture"
        {qtTrId("keymapExport.type.png"), {QStringLiteral("png")}, {QStringLiteral("image/png")}},
    };
}

QString failedTitle() {
    //% "The cheat sheet was not written"
    return qtTrId("keymapExport.failed");
}

} // namespace

LayerExport::LayerExport(config::AppState& state, const KeyLegends& legends, std::function<int()> shownLayer,
                         QWidget* dialogParent)
    : QObject(dialogParent)
    , state_(state)
    , legends_(legends)
    , shownLayer_(std::move(shownLayer))
    , ask_(askExportChoice)
    , dialogParent_(dialogParent) {}

bool LayerExport::canPrint() {
#ifdef RUZEDOR_HAS_PRINT_SUPPORT
    return true;
#else
    return false;
#endif
}

picture::CheatSheet LayerExport::sheet(ExportScope scope, picture::SheetLook look) const {
    picture::CheatSheet sheet{.layoutConfig = shownKeyboardModel(state_.loadedConfig()).layoutConfig,
                              .keymap = state_.pendingChanges().editedKeymap(),
                              .legends = &legends_.table(),
                              .layers = {},
                              .palette = {},
                              .look = look};
    const int shown = shownLayer_();
    for (const auto& [layer, bindings] : sheet.keymap.layerMap) {
        if (scope == ExportScope::allLayers || layer == shown) {
            sheet.layers.push_back(layer);
        }
    }
    return sheet;
}

void LayerExport::exportLayers() {
    const std::optional<ExportChoice> choice = ask_(dialogParent_->window());
    if (!choice) {
        return;
    }
    //% "keymap.pdf"
    const std::optional<QString> path =
        state_.fileDialogs().saveFilePath(cheatSheetTypes(), qtTrId("keymapExport.suggestedName"));
    if (!path) {
        return;
    }
    const QString error = picture::writeCheatSheet(sheet(choice->scope, choice->look), *path);
    if (!error.isEmpty()) {
        Q_EMIT finished(Severity::error, failedTitle(), error);
        return;
    }
    //% "Wrote the cheat sheet to “%1”."
    Q_EMIT finished(Severity::success, qtTrId("shell.infoBar.success"),
                    qtTrId("keymapExport.written").arg(*path));
}

void LayerExport::print() {
#ifdef RUZEDOR_HAS_PRINT_SUPPORT
    picture::CheatSheet all = sheet(ExportScope::allLayers, picture::SheetLook::light);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(qtTrId("cheatSheet.documentTitle"));
    QPrintDialog dialog(&printer, dialogParent_->window());
    auto* options = new QWidget;
    //% "Cheat sheet"
    options->setWindowTitle(qtTrId("keymapExport.print.tab"));
    QCheckBox* dark = darkCapsBox(options);
    auto* column = new QVBoxLayout(options);
    column->addWidget(dark);
    column->addStretch(1);
    // The dialog owns the tab from here on.
    dialog.setOptionTabs({options});
    // Page n is layer n - 1 of the list.
    dialog.setMinMax(1, static_cast<int>(all.layers.size()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    all.look = dark->isChecked() ? picture::SheetLook::dark : picture::SheetLook::light;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        const auto first = static_cast<std::size_t>(printer.fromPage() - 1);
        const auto last = std::min(all.layers.size(), static_cast<std::size_t>(printer.toPage()));
        all.layers = std::vector<int>(all.layers.begin() + static_cast<std::ptrdiff_t>(first),
                                      all.layers.begin() + static_cast<std::ptrdiff_t>(last));
    }
    picture::paintCheatSheetPages(printer, all);
    if (printer.printerState() == QPrinter::Error) {
        //% "The printer reported an error."
        Q_EMIT finished(Severity::error, failedTitle(), qtTrId("keymapExport.printError"));
        return;
    }
    Q_EMIT finished(Severity::success, qtTrId("shell.infoBar.success"), QString());
#endif
}

} // namespace ruzedor::ui
