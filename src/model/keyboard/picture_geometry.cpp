/*
 * Computes the pixel boxes and outlines of a keyboard picture and finds the key at a point, in a
 * direction or at the end of a row. The constructor fills keys_ in the order keyPositions yields,
 * and the queries only read it. They work in slots, indexes into keys_ that are distinct from
 * keymap indexes; slotOf translates. keyAt and slotOf return -1 for no match, which neighbour and
 * rowEnd hand back unchanged.
 */
#include "model/keyboard/picture_geometry.h"

#include "model/keyboard/key_placements.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruzedor::model {
namespace {

std::vector<QPointF> outlineInPicture(const KeycapShape& shape, const QRectF& box) {
    // Without an outline the cap is its plain rectangle. Either way the corners are in key units:
    // x 1.5 in a box at left 100 with 40-pixel units lands at 160.
    const std::vector<QPointF> units = shape.outline.value_or(
        std::vector<QPointF>{{0, 0}, {shape.width, 0}, {shape.width, shape.height}, {0, shape.height}});
    std::vector<QPointF> points;
    points.reserve(units.size());
    for (const QPointF& unit : units) {
        points.emplace_back(box.left() + unit.x() * shape.unitSize.width(),
                            box.top() + unit.y() * shape.unitSize.height());
    }
    return points;
}

// Distance along the direction and the sideways offset from one centre to another.
std::pair<double, double> offsets(const QPointF& from, const QPointF& to, PictureDirection direction) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    // y grows downwards, so up negates dy; a positive first value means the target lies ahead.
    switch (direction) {
    case PictureDirection::left:
        return {-dx, std::abs(dy)};
    case PictureDirection::right:
        return {dx, std::abs(dy)};
    case PictureDirection::up:
        return {-dy, std::abs(dx)};
    case PictureDirection::down:
        return {dy, std::abs(dx)};
    }
    return {0, 0};
}

} // namespace

PictureGeometry::PictureGeometry(const KeyboardLayout& layout, const KeycapShape& viewShape,
                                 const QMarginsF& padding, double scale) {
    // Unit size and gap scale together to keep the proportions; width, height and outline are in
    // units and stay as they are. The placements then come out scaled, so only the padding is
    // multiplied below.
    KeycapShape scaled = viewShape;
    scaled.unitSize *= scale;
    scaled.fraction *= scale;
    for (const PlacedKey& placed : keyPositions(layout, scaled)) {
        const QRectF box(padding.left() * scale + placed.left, padding.top() * scale + placed.top,
                         placed.shape.boxSize().width(), placed.shape.boxSize().height());
        keys_.push_back({placed.keymapIndex, box, outlineInPicture(placed.shape, box), placed.shape});
    }
}

int PictureGeometry::keyAt(const QPointF& point) const {
    for (std::size_t slot = 0; slot < keys_.size(); ++slot) {
        // The box is a quick first test; the outline then rules out the notch of an L-shaped key,
        // which lies inside its box.
        if (keys_[slot].box.contains(point) && polygonContains(keys_[slot].outline, point)) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

int PictureGeometry::slotOf(int keymapIndex) const {
    for (std::size_t slot = 0; slot < keys_.size(); ++slot) {
        if (keys_[slot].keymapIndex == keymapIndex) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

int PictureGeometry::neighbour(int slot, PictureDirection direction) const {
    if (slot < 0 || slot >= static_cast<int>(keys_.size())) {
        return slot;
    }
    const QPointF from = keys_[static_cast<std::size_t>(slot)].box.center();
    int best = slot;
    double bestScore = std::numeric_limits<double>::max();
    for (std::size_t candidate = 0; candidate < keys_.size(); ++candidate) {
        const auto [along, aside] = offsets(from, keys_[candidate].box.center(), direction);
        // Only keys within 45 degrees of the direction count, so Down from the bottom row does not
        // jump to a key that is merely shifted a quarter unit lower far away in the same row.
        if (along < 1.0 || along < aside) {
            continue;
        }
        // Staying in line matters more than distance, so a row is walked before jumping rows.
        const double score = along + 3.0 * aside;
        // A key 50 ahead in line scores 50 and beats one 45 ahead and 10 aside, which scores 75.
        // On a tie the lower slot stays.
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(candidate);
        }
    }
    return best;
}

int PictureGeometry::rowEnd(int slot, PictureDirection direction) const {
    if (slot < 0 || slot >= static_cast<int>(keys_.size()) ||
        (direction != PictureDirection::left && direction != PictureDirection::right)) {
        return slot;
    }
    const QRectF& from = keys_[static_cast<std::size_t>(slot)].box;
    const double sign = direction == PictureDirection::right ? 1.0 : -1.0;
    int best = slot;
    for (std::size_t candidate = 0; candidate < keys_.size(); ++candidate) {
        const QRectF& box = keys_[candidate].box;
        // Level: each centre lies within the other key's height (a tall key belongs to the rows it spans).
        const bool level = (box.center().y() >= from.top() && box.center().y() <= from.bottom()) ||
                           (from.center().y() >= box.top() && from.center().y() <= box.bottom());
        // The farthest centre wins, so gaps between keys do not stop the search. Level is judged
        // against the start key, not the best so far, which keeps the search from drifting into
        // other rows.
        if (level && sign * (box.center().x() - keys_[static_cast<std::size_t>(best)].box.center().x()) > 0) {
            best = static_cast<int>(candidate);
        }
    }
    return best;
}

double fittingScale(const QSizeF& natural, const QSizeF& room, double maxScale) {
    if (natural.isEmpty()) {
        return 1.0;
    }
    constexpr double steps = 20;
    // The tighter side decides: 826 x 330 in a room of 1100 x 500 gives about 1.33, which steps
    // down to 1.3.
    const double fit = std::min(room.width() / natural.width(), room.height() / natural.height());
    // The tiny margin keeps an exact fit such as 1.3 from stepping down through rounding.
    const double stepped = std::floor(fit * steps + 1e-9) / steps;
    // The result stays at 1 or more even when the room is too small. The inner max is needed
    // because std::clamp requires its lower bound not to exceed the upper one.
    return std::clamp(stepped, 1.0, std::max(1.0, maxScale));
}

bool polygonContains(const std::vector<QPointF>& polygon, const QPointF& point) {
    bool inside = false;
    const std::size_t count = polygon.size();
    // j trails i and starts at the last corner, which closes the polygon. With no corners it wraps
    // round, but the body does not run and the result is false.
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[j];
        // Horizontal edges fail this test, so the division below has no zero divisor. In the
        // L-shaped outline at y 1.5, x 0.1 lies left of the edges at 1.5 and 0.25 and flips twice,
        // so it is outside; x 1 flips once and is inside.
        const bool crosses = (a.y() > point.y()) != (b.y() > point.y());
        if (crosses && point.x() < (b.x() - a.x()) * (point.y() - a.y()) / (b.y() - a.y()) + a.x()) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace ruzedor::model
