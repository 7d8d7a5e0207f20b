#pragma once

#include <QString>

namespace ruzedor::model {

// The storage dimensions a connected keyboard reports about itself. All zero when the keyboard
// gave no usable answer.
struct KeymapSpecInfo {
    int matrixCols = 0;
    int matrixRows = 0;
    int keymapLength = 0;
    int layerCount = 0;
    int macroCount = 0;
    int comboCount = 0;
    int macroBindingsMax = 0;
    int comboBindingsMax = 0;
    int bleProfileCount = 0;

    friend bool operator==(const KeymapSpecInfo&, const KeymapSpecInfo&) = default;

    // "KeymapSpecInfo(matrixCols: 18, matrixRows: 6, keymapLength: 108, ...)"
    QString toString() const;
};

} // namespace ruzedor::model
