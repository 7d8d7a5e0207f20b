#pragma once

#include "model/records/field_json.h"

#include <map>
#include <QString>

namespace ruzedor::model {

// The names a user gave layers, by layer number. The keyboard stores none: they travel in
// keymap texts and configuration files only, beside the configuration they describe.
using LayerNames = std::map<int, QString>;

// "Layer 1: Symbols" for a layer named "Symbols"; `unnamed` (the caller's plain title) for a layer
// without a name or with an empty one.
QString layerTitle(int layer, const LayerNames& names, const QString& unnamed);

// {"1": "Symbols", ...}: the names by layer number, as the maps of the keymap are written.
Json layerNamesToJson(const LayerNames& names);
// Reads that form. Every name becomes one line without double quotes (line breaks and tabs turn
// into spaces, a double quote into a single one), so any name can be written into a keymap text.
// A value of another type or a malformed key is a format error.
LayerNames layerNamesFromJson(const Json& json);

} // namespace ruzedor::model
