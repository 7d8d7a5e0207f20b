/*
 * Reads and writes configuration files and reports file system failures as FileAccessError. The
 * reading methods all go through openConfigFile, which loads the bytes and hands them to
 * loadOpenedConfigFile to be decoded, version-checked, repaired and verified. Saving goes the
 * other way: verify leniently, warn about values out of range, encode, then write atomically. A
 * ConfigFileIo holds only the tool version and the clock, so no call depends on an earlier one.
 */
#include "config/files/config_file_io.h"

#include "base/log.h"
#include "config/files/config_file.h"
#include "config/files/config_file_json.h"
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/records/config_verification.h"
#include "model/records/config_verification_repair.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

namespace ruzedor::config {

namespace {

using model::KeyboardErrorType;
using model::KeyboardException;

[[noreturn]] void fileAccessFailure(FileAccessError::Access access, const QString& path,
                                    const QString& reason) {
    throw FileAccessError(access, path, reason);
}

std::string accessFailureText(FileAccessError::Access access, const QString& path, const QString& reason) {
    const QLatin1String action(access == FileAccessError::Access::read ? "read" : "write");
    return QStringLiteral("Cannot %1 %2: %3").arg(action, path, reason).toStdString();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fileAccessFailure(FileAccessError::Access::read, path, file.errorString());
    }
    QByteArray bytes = file.readAll();
    // QFile::readAll cannot report a failure through its result and may return only part of the
    // data, so the error state is checked afterwards; otherwise a partial read would be decoded as
    // the whole file.
    if (file.error() != QFileDevice::NoError) {
        fileAccessFailure(FileAccessError::Access::read, path, file.errorString());
    }
    return bytes;
}

// Names the first value that the keyboard may not be given as it is: the strict rules refuse
// what the lenient ones let through, and exactly that is what opening the file repairs.
void warnAboutValuesToRepair(const model::RuzedorConfig& config) {
    // The exception serves only as the text of the warning and ends here, so the save goes on.
    try {
        model::verifyConfig(config, true);
    } catch (const KeyboardException& fault) {
        logging::warning(
            QStringLiteral("Saving values out of range as they are; opening the file repairs them: ") +
            fault.detailText());
    }
}

} // namespace

// The base class is initialised first, so accessFailureText still sees `path` and `reason` intact;
// only afterwards are they moved into the members.
FileAccessError::FileAccessError(Access access, QString path, QString reason)
    : std::runtime_error(accessFailureText(access, path, reason))
    , access_(access)
    , path_(std::move(path))
    , reason_(std::move(reason)) {}

model::KeyboardException FileAccessError::userError() const {
    // Both values go into one arg call: with chained calls, a path that itself contains "%1" would
    // be taken for a placeholder.
    if (access_ == Access::read) {
        //% "\"%1\" could not be opened: %2"
        return model::KeyboardException(KeyboardErrorType::fileAccessError,
                                        qtTrId("core.error.fileAccessError.read").arg(path_, reason_));
    }
    //% "\"%1\" could not be saved: %2"
    return model::KeyboardException(KeyboardErrorType::fileAccessError,
                                    qtTrId("core.error.fileAccessError.write").arg(path_, reason_));
}

// Writes through a temporary file in the same folder that replaces the target only once it is
// complete, so a failed save never leaves a truncated backup behind.
void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fileAccessFailure(FileAccessError::Access::write, path, file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelWriting, which sets an error of its own and would hide the real
        // cause.
        const QString reason = file.errorString();
        file.cancelWriting();
        fileAccessFailure(FileAccessError::Access::write, path, reason);
    }
    // Only commit puts the new content in the target's place. When an exception leaves the
    // function earlier, QSaveFile's destructor discards the temporary file.
    if (!file.commit()) {
        fileAccessFailure(FileAccessError::Access::write, path, file.errorString());
    }
}

// An empty `now`, the default, is replaced by the system clock, so suggestedFileName can call now_
// without a check.
ConfigFileIo::ConfigFileIo(QString toolVersion, Clock now)
    : toolVersion_(std::move(toolVersion))
    , now_(now ? std::move(now) : Clock([] { return QDateTime::currentDateTime(); })) {}

// Built anew on each call, because qtTrId gives the labels in the language installed at that
// moment.
std::vector<FileTypeGroup> ConfigFileIo::typeGroups() {
    return {FileTypeGroup{
                //% "Ruzedor Configuration File"
                .label = qtTrId("core.configs.xTypeGroup.label"),
                .extensions = {QLatin1String(configFileExtension)},
                .mimeTypes = {QStringLiteral("application/json")},
            },
            // Open and Save take a keymap text by its extension.
            FileTypeGroup{
                //% "Keymap Text"
                .label = qtTrId("core.configs.keymapTextTypeGroup.label"),
                .extensions = {QStringLiteral("keymap")},
                .mimeTypes = {QStringLiteral("text/plain")},
            }};
}

// Runs the full load and drops the repair record and the layer names.
model::RuzedorConfig loadConfigFile(const QByteArray& bytes, const QString& toolVersion,
                                    const QString& fileName) {
    return loadOpenedConfigFile(bytes, toolVersion, fileName).repaired.config;
}

OpenedFile loadOpenedConfigFile(const QByteArray& bytes, const QString& toolVersion,
                                const QString& fileName) {
    const ConfigFile file = decodeConfigFile(bytes, fileName.toStdString());
    logging::trace([&] { return file.toString(); });
    // The order matters from here on: a file from a newer tool is refused before the repair can
    // alter its values, and the lenient check comes last so that it judges the repaired
    // configuration, not the one in the file.
    checkFileVersion(toolVersion, file.toolVersion);
    model::RepairedConfig repaired = model::repairConfigReported(file.config);
    model::verifyConfig(repaired.config, false);
    return OpenedFile{std::move(repaired), file.layerNames};
}

model::RuzedorConfig ConfigFileIo::readConfigFile(const QString& path) const {
    return openConfigFile(path).repaired.config;
}

model::RepairedConfig ConfigFileIo::readRepairedConfigFile(const QString& path) const {
    return openConfigFile(path).repaired;
}

OpenedFile ConfigFileIo::openConfigFile(const QString& path) const {
    const QByteArray bytes = readAll(path);
    // Takes what follows the last slash: "backups/my.config" gives "my.config", and a path without
    // a slash stays whole.
    const QString fileName = path.section(QLatin1Char('/'), -1);
    logging::info(QStringLiteral("Load file name is ") + fileName);
    return loadOpenedConfigFile(bytes, toolVersion_, fileName);
}

void ConfigFileIo::writeConfigFile(const model::RuzedorConfig& config, const QString& path,
                                   const model::LayerNames& layerNames) const {
    // Comes before any write: a configuration that even the lenient rules refuse throws here, and
    // an existing file at `path` stays as it was.
    model::verifyConfig(config, false);
    warnAboutValuesToRepair(config);
    writeFileAtomically(path, encodeConfigFile(ConfigFile{toolVersion_, config, layerNames}));
    logging::info(QStringLiteral("Save to ") + path);
}

// Throws for a product code without a known model, as defaultConfigFileName does.
QString ConfigFileIo::suggestedFileName(int productCode) const {
    return defaultConfigFileName(productCode, now_());
}

} // namespace ruzedor::config
