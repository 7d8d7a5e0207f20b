#pragma once

#include "model/behavior.h"
#include "model/keyboard_model.h"

#include <optional>
#include <QByteArray>
#include <QString>

namespace ruzedor::config {

// The MIME type under which a dragged behavior travels from the key palette to a key.
QString behaviorMimeType();

// The payload of a dragged behavior: its 10-byte stored form.
QByteArray behaviorDragPayload(const model::Behavior& behavior);

// What dropping the payload on a layer key binds: the carried behavior when it is well formed,
// allowed on a layer key and supported by the keyboard; none otherwise (the drop is refused).
std::optional<model::Behavior> layerKeyDropBehavior(const QByteArray& payload,
                                                    const model::KeyboardFeatures& features);

} // namespace ruzedor::config
