#pragma once

#include <compare>
#include <QString>

namespace ruzedor::model {

// One key of one layer; the editors key their per-key state by it.
struct KeyPosition {
    int layer = 0;
    int index = 0;

    friend bool operator==(const KeyPosition&, const KeyPosition&) = default;
    // Layer first, then index, so a map of positions iterates layer by layer.
    friend auto operator<=>(const KeyPosition&, const KeyPosition&) = default;

    // "KeyPosition(layer: 0, index: 5)"
    QString toString() const {
        return QStringLiteral("KeyPosition(layer: %1, index: %2)").arg(layer).arg(index);
    }
};

} // namespace ruzedor::model
