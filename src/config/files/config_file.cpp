/*
 * Turns tool versions into comparable numbers, decides with them whether a file may be read, and
 * builds the default file name. checkFileVersion converts both versions with toolVersionNumber but
 * treats a failure differently: the tool's version then counts as 0, while the file is refused.
 */
#include "config/files/config_file.h"

#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"

#include <QStringList>

namespace ruzedor::config {

namespace {

// Fifteen hex digits always fit a signed 64-bit integer.
constexpr qsizetype maxVersionDigits = 15;

bool isHexDigits(const QString& text) {
    if (text.isEmpty() || text.size() > maxVersionDigits) {
        return false;
    }
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!hex) {
            return false;
        }
    }
    return true;
}

} // namespace

QString ConfigFile::toString() const {
    return QStringLiteral("ConfigFile(toolVersion: %1, config: %2)").arg(toolVersion, config.toString());
}

std::optional<std::int64_t> toolVersionNumber(const QString& version) {
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() != 3) {
        return std::nullopt;
    }
    QString digits;
    // Zero-filling makes the order of the numbers follow the order of the versions: "1.10.0"
    // becomes 011000 and ranks above "1.9.0" at 010900. A part longer than two characters is kept
    // whole, not cut.
    for (const QString& part : parts) {
        digits += part.rightJustified(2, QLatin1Char('0'));
    }
    // Only plain hex digits: a sign or blanks would let a malformed version pass as an old one.
    if (!isHexDigits(digits)) {
        return std::nullopt;
    }
    return digits.toLongLong(nullptr, 16);
}

void checkFileVersion(const QString& toolVersion, const QString& fileVersion) {
    const std::int64_t tool = toolVersionNumber(toolVersion).value_or(0);
    const std::optional<std::int64_t> file = toolVersionNumber(fileVersion);
    // A 1.2.0 tool (0x010200) reads files of 1.2.0 and 1.1.9 but refuses 1.3.0. A tool counted as
    // 0 can read only files whose version is 0 as well.
    if (!file || tool < *file) {
        throw model::KeyboardException(model::KeyboardErrorType::fileVersionError,
                                       QStringLiteral("unexpected version: %1.").arg(fileVersion));
    }
}

QString defaultConfigFileName(int productCode, const QDateTime& localTime) {
    return model::modelName(productCode) + QLatin1Char('_') +
           localTime.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QLatin1Char('.') +
           QLatin1String(configFileExtension);
}

} // namespace ruzedor::config
