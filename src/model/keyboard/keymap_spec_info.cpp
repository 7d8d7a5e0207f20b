/*
 * Prints the dimensions a connected keyboard reports as one labelled line, columns before rows;
 * checkKeyboardSpec puts it in its message when the storage numbers differ from the supported
 * model's.
 */
#include "model/keyboard/keymap_spec_info.h"

namespace ruzedor::model {

QString KeymapSpecInfo::toString() const {
    return QStringLiteral("KeymapSpecInfo(matrixCols: %1, matrixRows: %2, keymapLength: %3, layerCount: %4, "
                          "macroCount: %5, comboCount: %6, macroBindingsMax: %7, comboBindingsMax: %8, "
                          "bleProfileCount: %9)")
        .arg(matrixCols)
        .arg(matrixRows)
        .arg(keymapLength)
        .arg(layerCount)
        .arg(macroCount)
        .arg(comboCount)
        .arg(macroBindingsMax)
        .arg(comboBindingsMax)
        .arg(bleProfileCount);
}

} // namespace ruzedor::model
