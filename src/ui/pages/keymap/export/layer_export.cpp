/*
 * Turns the edited keymap into a cheat sheet and writes it to a file or paints it on a printer.
 * Both routes go through sheet(), which gathers the keyboard model, keymap, layer names and
 * legends and then fills in the layers to draw. exportLayers() asks for the layers and a path
 * before it writes, while print() reads its choices from the print dialog once that closes.
 * Cancelling a dialog ends either route without a signal; errors and success are reported through
 * finished.
 */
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

// Each entry joins a label, a file extension and a MIME type. The type picked is not handed on:
// writeCheatSheet gets only the sheet and the path.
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

QString everyLayerBlankText() {
    //% "Every layer is blank: all its keys are transparent or none. Tick “Blank layers too” to write "
    //% "them anyway."
    return qtTrId("keymapExport.everyLayerBlank");
}

} // namespace

// Both routes dereference the parent to find its window, so it must not be null. The state and the
// legends are held by reference and have to outlive this object.
LayerExport::LayerExport(config::AppState& state, const KeyLegends& legends, std::function<int()> shownLayer,
                         QWidget* dialogParent)
    : QObject(dialogParent)
    , state_(state)
    , legends_(legends)
    , shownLayer_(std::move(shownLayer))
    , ask_(askExportChoice)
    , dialogParent_(dialogParent) {}

// Settled at compile time. Without print support print() has an empty body and emits nothing, so a
// caller has to ask here first.
bool LayerExport::canPrint() {
#ifdef RUZEDOR_HAS_PRINT_SUPPORT
    return true;
#else
    return false;
#endif
}

picture::CheatSheet LayerExport::sheet(const ExportChoice& choice) const {
    // The legends go in as a pointer, so the sheet must not outlive the table behind it. The
    // layers start empty because choosing them below reads the keymap already stored in the sheet.
    picture::CheatSheet sheet{.layoutConfig = shownKeyboardModel(state_.loadedConfig()).layoutConfig,
                              .keymap = state_.pendingChanges().editedKeymap(),
                              .layerNames = state_.loadedConfig().layerNames(),
                              .legends = &legends_.table(),
                              .layers = {},
                              .palette = {},
                              .look = choice.look};
    if (choice.scope == ExportScope::allLayers) {
        sheet.layers = picture::sheetLayers(sheet.keymap, choice.blankLayers);
    } else if (sheet.keymap.layerMap.contains(shownLayer_())) {
        // The layer in view is written even when blank: the user asked for it.
        sheet.layers.push_back(shownLayer_());
    }
    // The layers may still be empty here, when none qualifies or the shown one is not in the
    // keymap; both callers test for that before drawing.
    return sheet;
}

void LayerExport::exportLayers() {
    const std::optional<ExportChoice> choice = ask_(dialogParent_->window());
    if (!choice) {
        return;
    }
    const picture::CheatSheet chosen = sheet(*choice);
    // Tested before the save dialog, so that nobody picks a file that will not be written.
    if (chosen.layers.empty()) {
        Q_EMIT finished(Severity::error, failedTitle(), everyLayerBlankText());
        return;
    }
    //% "keymap.pdf"
    const std::optional<QString> path =
        state_.fileDialogs().saveFilePath(cheatSheetTypes(), qtTrId("keymapExport.suggestedName"));
    if (!path) {
        return;
    }
    // An empty string means success; any other text is shown as the reason.
    const QString error = picture::writeCheatSheet(chosen, *path);
    if (!error.isEmpty()) {
        Q_EMIT finished(Severity::error, failedTitle(), error);
        return;
    }
    Q_EMIT finished(Severity::success, qtTrId("shell.infoBar.success"),
                    //% "Wrote the cheat sheet to “%1”."
                    qtTrId("keymapExport.written").arg(*path));
}

void LayerExport::print() {
#ifdef RUZEDOR_HAS_PRINT_SUPPORT
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens on this printer, so that they are its starting values.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(qtTrId("cheatSheet.documentTitle"));
    QPrintDialog dialog(&printer, dialogParent_->window());
    auto* options = new QWidget;
    //% "Cheat sheet"
    options->setWindowTitle(qtTrId("keymapExport.print.tab"));
    QCheckBox* blank = blankLayersBox(options);
    QCheckBox* dark = darkCapsBox(options);
    auto* column = new QVBoxLayout(options);
    column->addWidget(blank);
    column->addWidget(dark);
    column->addStretch(1);
    // The dialog owns the tab from here on.
    dialog.setOptionTabs({options});
    // Page n is the n-th printed layer; which layers are printed is known once the dialog closes.
    dialog.setMinMax(1, static_cast<int>(state_.pendingChanges().editedKeymap().layerMap.size()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The tab's boxes are read while the dialog is still in scope, as they are destroyed with it.
    picture::CheatSheet all =
        sheet({ExportScope::allLayers,
               dark->isChecked() ? picture::SheetLook::dark : picture::SheetLook::light, blank->isChecked()});
    if (all.layers.empty()) {
        Q_EMIT finished(Severity::error, failedTitle(), everyLayerBlankText());
        return;
    }
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        const auto first = static_cast<std::size_t>(printer.fromPage() - 1);
        const auto last = std::min(all.layers.size(), static_cast<std::size_t>(printer.toPage()));
        all.layers = std::vector<int>(all.layers.begin() + static_cast<std::ptrdiff_t>(first),
                                      all.layers.begin() + static_cast<std::ptrdiff_t>(last));
    }
    picture::paintCheatSheetPages(printer, all);
    // A failure while painting is read from the printer's state afterwards.
    if (printer.printerState() == QPrinter::Error) {
        //% "The printer reported an error."
        Q_EMIT finished(Severity::error, failedTitle(), qtTrId("keymapExport.printError"));
        return;
    }
    Q_EMIT finished(Severity::success, qtTrId("shell.infoBar.success"), QString());
#endif
}

} // namespace ruzedor::ui
