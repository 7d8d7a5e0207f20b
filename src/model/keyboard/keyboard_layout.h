#pragma once

#include <optional>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace ruzedor::model {

// A key's place in the firmware's key matrix.
struct MatrixPos {
    int row = 0;
    int col = 0;

    friend bool operator==(const MatrixPos&, const MatrixPos&) = default;
    QString toString() const;
};

struct Matrix {
    int rows = 0;
    int cols = 0;

    friend bool operator==(const Matrix&, const Matrix&) = default;
    QString toString() const;
};

// An outline in key units; none means the plain width x height rectangle.
using KeyOutline = std::optional<std::vector<QPointF>>;

// One key of a layout row, in key units. `x` is the gap after the previous key of the row, `y`
// shifts this key alone downwards; `rx`/`ry` are carried but take no part in placement.
struct KeyLayout {
    MatrixPos pos{};
    double x = 0;
    double y = 0;
    double w = 1;
    double h = 1;
    double rx = 0;
    double ry = 0;
    KeyOutline polygon{};

    friend bool operator==(const KeyLayout&, const KeyLayout&) = default;
    QString toString() const;
};

// One row of keys, left to right; `y` is extra space above the row, in key units.
struct KeyLayoutRow {
    std::vector<KeyLayout> keys{};
    double x = 0;
    double y = 0;

    friend bool operator==(const KeyLayoutRow&, const KeyLayoutRow&) = default;
    QString toString() const;
};

struct KeyboardLayout {
    Matrix matrix{};
    std::vector<KeyLayoutRow> layout{};

    friend bool operator==(const KeyboardLayout&, const KeyboardLayout&) = default;
    QString toString() const;
};

// How a view draws key caps: the pixel size of one key unit, the cap's size in units, the gap
// added to each unit step when keys are placed, and an optional outline in key units.
struct KeycapShape {
    QSizeF unitSize{};
    double width = 1;
    double height = 1;
    double fraction = 0;
    KeyOutline outline{};

    friend bool operator==(const KeycapShape&, const KeycapShape&) = default;

    // The drawn box in pixels (the gap is not part of it).
    QSizeF boxSize() const { return {unitSize.width() * width, unitSize.height() * height}; }
    QString toString() const;
};

// "[(0, 0), (1.5, 0)]" or "null"; shared by the printed forms of keys and shapes.
QString keyOutlineText(const KeyOutline& outline);

} // namespace ruzedor::model
