#pragma once

#include "model/records/layer_names.h"
#include "model/records/ruzedor_config.h"

#include <cstdint>
#include <optional>
#include <QDateTime>
#include <QString>

namespace ruzedor::config {

// A configuration file's content: the version of the tool that wrote it, the configuration and
// the names the user gave its layers (which the keyboard does not store).
struct ConfigFile {
    QString toolVersion;
    model::RuzedorConfig config;
    model::LayerNames layerNames{};

    friend bool operator==(const ConfigFile&, const ConfigFile&) = default;

    // "ConfigFile(toolVersion: 1.0.0, config: RuzedorConfig(...))"
    QString toString() const;
};

// Extension of configuration files, without the dot.
inline constexpr const char* configFileExtension = "config";

// "1.2.0" -> 0x010200: each of exactly three dot-separated parts zero-filled to two digits, the
// whole read as hexadecimal. Nothing for any other form (two parts, suffixes, signs, blanks).
std::optional<std::int64_t> toolVersionNumber(const QString& version);

// Throws KeyboardException fileVersionError unless a file of `fileVersion` may be read by a tool
// of `toolVersion`: same or older file versions only. A tool version without a number counts as 0.
void checkFileVersion(const QString& toolVersion, const QString& fileVersion);

// "ZORADAV_ID_2024-05-01_14-03-09.config" for the model of `productCode` at the given local time.
// Fails with unknownKeyboardModel like the model lookup.
QString defaultConfigFileName(int productCode, const QDateTime& localTime);

} // namespace ruzedor::config
