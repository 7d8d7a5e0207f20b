#pragma once

#include "config/files/config_file_io.h"
#include "model/keyboard/keyboard_model.h"
#include "model/keymap_text/keymap_document.h"
#include "model/records/config_repair_record.h"
#include "model/records/ruzedor_config.h"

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

// File > Open of a keymap text: `base` (what is loaded; nothing loaded counts as the tool's first
// model) with what the text lists put in place, repaired and reported as an opened configuration
// file is; the layers it lists take its names (or none), the others keep those of `baseNames`.
// Throws FileAccessError, and KeyboardException keymapError whose detail is the mistake as
// "FILE:LINE:COLUMN: what is wrong".
OpenedFile openKeymapTextFile(const QString& path, const model::RuzedorConfig& base,
                              const model::LayerNames& baseNames);

// File > Save as a keymap text: the whole keymap and the device settings of `config`, the layers
// named by `layerNames`.
void saveKeymapTextFile(const model::RuzedorConfig& config, const model::LayerNames& layerNames,
                        const QString& path);

} // namespace ruzedor::config
