/*
 * Turns a layer button's menu request into a copy or swap of whole layers. Each request builds a
 * new menu listing the other layers; the chosen action calls copyLayer or swapLayers, which work
 * out key edits from the edited layer map and hand them to the editor in one call. Only a swap may
 * ask first, and cancelling there leaves the keymap untouched.
 */
#include "ui/pages/keymap/layer_commands.h"

#include "config/edits/layers_editor.h"
#include "model/records/key_rearrangement.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/pages/keymap/layer_selector.h"

#include <QMenu>

namespace ruzedor::ui {
namespace {

enum class Retargeting { cancel, retarget, keep };

// Must differ from QDialog::Rejected (0) and QDialog::Accepted (1), or askRetargeting could not
// tell the answers apart.
constexpr int keepAnswer = 2;

Retargeting askRetargeting(QWidget* parent, int keys, int first, int second) {
    //% "Swap layers"
    ContentDialog dialog(qtTrId("layerCommands.swapQuestion.title"),
                         //% "%n layer key(s) lead to layer %1 or %2. Retarget them to follow the swap?"
                         qtTrId("layerCommands.swapQuestion.content", keys).arg(first).arg(second),
                         //% "Retarget"
                         qtTrId("layerCommands.swapQuestion.retarget"), qtTrId("common.widget.cancel"),
                         parent);
    //% "Keep as they are"
    dialog.addActionButton(qtTrId("layerCommands.swapQuestion.keep"), keepAnswer);
    const int answer = dialog.exec();
    if (answer == QDialog::Accepted) {
        return Retargeting::retarget;
    }
    // Whatever is neither Retarget nor Keep, including closing the dialog, counts as cancel, so no
    // swap happens without an explicit choice.
    return answer == keepAnswer ? Retargeting::keep : Retargeting::cancel;
}

} // namespace

LayerCommands::LayerCommands(LayerSelector& selector, config::LayersEditor& editor, QObject* parent)
    : QObject(parent)
    , selector_(selector)
    , editor_(editor) {
    connect(&selector_, &LayerSelector::layerMenuRequested, this, &LayerCommands::showMenu);
}

void LayerCommands::showMenu(int layer, const QPoint& globalPosition) {
    // The last menu lives until the next request, since popup below returns while it is still
    // open. Deleting it also deletes its submenus; the first time the pointer is null, which
    // delete accepts.
    delete menu_;
    menu_ = new QMenu(&selector_);
    menu_->setObjectName(QStringLiteral("layerContextMenu"));
    //% "Copy layer %1 to"
    QMenu* copyTo = menu_->addMenu(qtTrId("layerCommands.copyTo").arg(layer));
    copyTo->setObjectName(QStringLiteral("copyLayerMenu"));
    //% "Swap layer %1 with"
    QMenu* swapWith = menu_->addMenu(qtTrId("layerCommands.swapWith").arg(layer));
    swapWith->setObjectName(QStringLiteral("swapLayerMenu"));
    // With layers 0 to 3 and a menu for layer 1, both submenus list 0, 2 and 3.
    for (const auto& [other, bindings] : editor_.state().base()) {
        if (other == layer) {
            continue;
        }
        //% "Layer %1"
        const QString name = qtTrId("layerCommands.layer").arg(other);
        connect(copyTo->addAction(name), &QAction::triggered, this,
                [this, layer, other = other] { copyLayer(layer, other); });
        connect(swapWith->addAction(name), &QAction::triggered, this,
                [this, layer, other = other] { swapLayers(layer, other); });
    }
    menu_->popup(globalPosition);
}

void LayerCommands::copyLayer(int from, int to) {
    editor_.applyKeyEdits(model::layerCopyEdits(editor_.editedLayerMap(), from, to),
                          QStringLiteral("copy layer %1 to %2").arg(from).arg(to));
}

void LayerCommands::swapLayers(int first, int second) {
    const model::Keymap::LayerMap layers = editor_.editedLayerMap();
    const auto named = static_cast<int>(model::layerKeysNaming(layers, first, second).size());
    // Stays in force when no layer key names either layer: the swap then runs without a question,
    // as there is nothing to retarget.
    Retargeting answer = Retargeting::keep;
    if (named > 0) {
        answer = askRetargeting(selector_.window(), named, first, second);
    }
    if (answer == Retargeting::cancel) {
        return;
    }
    editor_.applyKeyEdits(model::layerSwapEdits(layers, first, second, answer == Retargeting::retarget),
                          QStringLiteral("swap layers %1 and %2").arg(first).arg(second));
}

} // namespace ruzedor::ui
