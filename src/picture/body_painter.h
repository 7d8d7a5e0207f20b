#pragma once

#include "model/keyboard/keyboard_model.h"

#include <functional>
#include <QColor>

class QPainter;
class QSizeF;

namespace ruzedor::picture {

// Paints a keyboard's body behind its keys, across the picture's whole box. Stateless.
using BodyPainter = std::function<void(QPainter& painter, const QSizeF& size)>;

// The body's fill and the line around it.
struct BodyColors {
    QColor fill;
    QColor outline;
};

// The body as the application shows it: dark grey, outlined in black.
inline const BodyColors screenBodyColors{{70, 66, 66}, Qt::black};
// A body for paper: a faint grey under light caps, outlined in mid grey, so a page costs little ink.
inline const BodyColors paperBodyColors{{240, 240, 240}, {128, 128, 128}};

// The drawing of a model's body painter in the given colours.
BodyPainter bodyPainterFor(model::FramePainter painter, const BodyColors& colors = screenBodyColors);

} // namespace ruzedor::picture
