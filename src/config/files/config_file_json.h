#pragma once

#include "config/files/config_file.h"

#include <QByteArray>
#include <string_view>

namespace ruzedor::config {

// The file's bytes: compact JSON, ASCII only (no byte-order mark, no trailing newline), keys in
// the order toolVersion, config{firmware, keymap, deviceConfig, layerNames}; layerNames only when
// some layer has a name, so a file without names is written as before names existed.
QByteArray encodeConfigFile(const ConfigFile& file);

// Reads a file's bytes as UTF-8 JSON. Any document that is not a configuration file (a syntax
// error, a number no double holds, nesting deeper than the format needs, a value of the wrong
// type, a missing "toolVersion" or "config", a malformed map key or a number that does not fit its
// field; "layerNames" may be missing) fails with KeyboardException jsonParseError and the decoder's message
// as detail; the nesting message names the file as `fileName`.
ConfigFile decodeConfigFile(const QByteArray& bytes, std::string_view fileName = "the configuration file");

} // namespace ruzedor::config
