#pragma once

#include "model/records/ruzedor_config.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <QDateTime>
#include <QString>
#include <vector>

namespace ruzedor::config {

// The write a backup was made before; named so in the file name ("before-upload").
enum class BackupOperation { upload, reset };

// One backup file found in the history folder.
struct BackupEntry {
    QString path;
    // Local time the backup was made, from the file name.
    QDateTime time;
    BackupOperation operation = BackupOperation::upload;
};

// How many backups the history keeps.
struct BackupLimits {
    // Per keyboard model, its oldest backup included.
    int filesPerKeyboard = 50;
    // Of the whole folder.
    std::int64_t totalBytes = 5 * 1024 * 1024;
};

// The history folder of configuration files saved before each write to the keyboard. Files are
// named after the local time and the operation ("2026-12-15_14-03-09_before-upload.config", a
// "-2" before the extension when that name is taken) and hold the configuration in the file format.
// Safe to use from any one thread at a time.
class BackupStore {
public:
    using Clock = std::function<QDateTime()>;

    // `now` (local time) names the files and defaults to the system clock.
    BackupStore(QString folder, QString toolVersion, Clock now = {}, BackupLimits limits = {});

    const QString& folder() const { return folder_; }

    // Writes `config` as a new backup, atomically, and returns its path; when the newest backup of
    // the same keyboard (product code) already holds the same configuration, writes nothing and
    // returns that backup's path. Then prunes: a backup that holds the same as the one before it
    // of the same keyboard goes, then the oldest beyond the limits; the new backup and each
    // keyboard's oldest one always stay. Throws FileAccessError when the folder or the file cannot
    // be written; nothing older is touched then.
    QString save(const model::RuzedorConfig& config, BackupOperation operation) const;

    // The backups in the folder, newest first; other files are ignored.
    std::vector<BackupEntry> list() const;
    // One backup's configuration as Open reads a file (version-checked, repaired); fails like
    // loadConfigFile, or with FileAccessError.
    model::RuzedorConfig read(const QString& path) const;

private:
    QString folder_;
    QString toolVersion_;
    Clock now_;
    BackupLimits limits_;
};

// "upload", "reset": the operation's part of the file name.
QString backupOperationName(BackupOperation operation);

// The history folder in the per-user data folder; the desktop application and the command-line
// tool share it.
QString defaultBackupFolder();

} // namespace ruzedor::config
