#pragma once

#include "model/keyboard/keyboard_model.h"
#include "model/keymap_text/keymap_document.h"

#include <QString>

namespace ruzedor::config {

// Whether a path names a keymap text by its extension (".keymap").
bool isKeymapTextPath(const QString& path);

// The document of the keymap text at `path` for a keyboard of `model`. Throws FileAccessError
// when the file cannot be read and model::KeymapTextError, naming the file as given, at its first
// mistake.
model::KeymapDocument readKeymapTextFile(const QString& path, const model::KeyboardModel& model);

// Writes the keymap text of `document` to `path`, replacing the file only once whole. Throws
// FileAccessError.
void writeKeymapTextFile(const model::KeymapDocument& document, const model::KeyboardModel& model,
                         const QString& path);

} // namespace ruzedor::config
