#pragma once

#include "config/files/file_type_group.h"
#include "model/keyboard/keyboard_error.h"
#include "model/records/config_repair_record.h"
#include "model/records/layer_names.h"
#include "model/records/ruzedor_config.h"

#include <functional>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <stdexcept>
#include <vector>

namespace ruzedor::config {

// The file could not be read or written (permissions, a full disk, a path that is a folder).
// what() names the path and the system's reason, in English for the log.
class FileAccessError : public std::runtime_error {
public:
    enum class Access { read, write };

    FileAccessError(Access access, QString path, QString reason);

    Access access() const { return access_; }
    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }
    // What the user is shown: kind fileAccessError, the file and the reason in the current language.
    model::KeyboardException userError() const;

private:
    Access access_;
    QString path_;
    QString reason_;
};

// Writes `bytes` to `path` through a temporary file in the same folder that replaces the target
// only once complete, so a failed write never leaves a truncated file behind. Throws FileAccessError.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

// A file as File > Open takes it: the repaired configuration, what the repair changed and the
// names of its layers.
struct OpenedFile {
    model::RepairedConfig repaired;
    model::LayerNames layerNames;
};

// A configuration file's bytes as Open takes them: decoded, version-checked against the tool's
// `toolVersion`, repaired and leniently verified. Fails like readConfigFile; `fileName` names the file
// in the messages that need it.
model::RuzedorConfig loadConfigFile(const QByteArray& bytes, const QString& toolVersion,
                                    const QString& fileName);
// The same, with what the repair changed and the layer names.
OpenedFile loadOpenedConfigFile(const QByteArray& bytes, const QString& toolVersion, const QString& fileName);

// Backup files of whole configurations, at the paths the caller chose (the user in a dialog, or the
// command line). Failures are KeyboardExceptions, except FileAccessError for the file system
// itself. A failed call changes nothing, and a failed save leaves an existing file as it was.
class ConfigFileIo {
public:
    using Clock = std::function<QDateTime()>;

    // `toolVersion` is written into saved files and decides which files may be opened; `now`
    // (local time) names suggested files and defaults to the system clock.
    explicit ConfigFileIo(QString toolVersion, Clock now = {});

    // The repaired, leniently verified configuration of the file at `path`.
    model::RuzedorConfig readConfigFile(const QString& path) const;
    // The same, with what the repair changed.
    model::RepairedConfig readRepairedConfigFile(const QString& path) const;
    // The same, with the layer names too.
    OpenedFile openConfigFile(const QString& path) const;
    // Writes `config` to `path` as it is: a backup keeps what the keyboard holds. Refused only
    // when no file could be opened again (an unknown model, a keymap of the wrong shape); values
    // out of range are saved with a warning, and opening the file repairs them. The layer names go
    // beside the keymap.
    void writeConfigFile(const model::RuzedorConfig& config, const QString& path,
                         const model::LayerNames& layerNames = {}) const;

    // The name a save dialog suggests for a configuration of `productCode`, made now.
    QString suggestedFileName(int productCode) const;
    // The one file type of configuration files, labelled in the current language.
    static std::vector<FileTypeGroup> typeGroups();

private:
    QString toolVersion_;
    Clock now_;
};

} // namespace ruzedor::config
