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
    // The serial number of the keyboard it was read from, from the file name; empty for a keyboard
    // without one and for backups made before serial numbers were recorded.
    QString keyboardSerial;
};

// How many backups the history keeps.
struct BackupLimits {
    // Per keyboard (its serial number; its model for backups without one), its oldest backup included.
    int filesPerKeyboard = 50;
    // Of the whole folder.
    std::int64_t totalBytes = 5 * 1024 * 1024;
};

// The history folder of configuration files saved before each write to the keyboard. Files are
// named after the local time, the operation and the keyboard's serial number
// ("2026-12-15_14-03-09_before-upload_RZ-000001.config"; a "-2" after the operation when that
// name is taken; characters other than letters, digits, "-" and "." of the serial number
// percent-encoded) and hold the configuration in the file format. Backups named without a serial
// number are read as well. Safe to use from any one thread at a time.
class BackupStore {
public:
    using Clock = std::function<QDateTime()>;

    // `now` (local time) names the files and defaults to the system clock.
    BackupStore(QString folder, QString toolVersion, Clock now = {}, BackupLimits limits = {});

    const QString& folder() const { return folder_; }

    // Writes `config`, read from the keyboard of `keyboardSerial` (empty when it has none), as a new
    // backup, atomically, and returns its path; when the newest backup of the same keyboard (serial
    // number, and product code) already holds the same configuration, writes nothing and returns
    // that backup's path. Then prunes: a backup that holds the same as the one before it of the
    // same keyboard goes, then the oldest beyond the limits; the new backup and each keyboard's
    // oldest one always stay. Throws FileAccessError when the folder or the file cannot be
    // written; nothing older is touched then.
    QString save(const model::RuzedorConfig& config, BackupOperation operation,
                 const QString& keyboardSerial = {}) const;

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

// The serial number a backup's file name records; empty when it records none (or `path` names no
// backup).
QString backupKeyboardSerial(const QString& path);

// "upload", "reset": the operation's part of the file name.
QString backupOperationName(BackupOperation operation);

// The history folder in the per-user data folder; the desktop application and the command-line
// tool share it.
QString defaultBackupFolder();

} // namespace ruzedor::config
