#pragma once

#include "model/keyboard/keyboard_model.h"

#include <functional>

class QPainter;
class QSizeF;

namespace ruzedor::picture {

// Paints a keyboard's body behind its keys, across the picture's whole box. Stateless.
using BodyPainter = std::function<void(QPainter& painter, const QSizeF& size)>;

// The drawing of a model's body painter.
BodyPainter bodyPainterFor(model::FramePainter painter);

} // namespace ruzedor::picture
