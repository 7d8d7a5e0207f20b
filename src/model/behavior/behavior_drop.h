#pragma once

#include "model/behavior/behavior.h"
#include "model/keyboard/keyboard_model.h"

#include <optional>
#include <QByteArray>
#include <QString>

namespace ruzedor::model {

// The MIME type under which a dragged behavior travels from the key palette to a key.
QString behaviorMimeType();

// The payload of a dragged behavior: its 10-byte stored form.
QByteArray behaviorDragPayload(const Behavior& behavior);

// What dropping the payload on a layer key binds: the carried behavior when it is well formed,
// allowed on a layer key and supported by the keyboard; none otherwise (the drop is refused).
std::optional<Behavior> layerKeyDropBehavior(const QByteArray& payload, const KeyboardFeatures& features);

} // namespace ruzedor::model
