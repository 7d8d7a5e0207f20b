#include "config/files/backup_store.h"

#include "base/log.h"
#include "config/files/config_file.h"
#include "config/files/config_file_io.h"
#include "config/files/config_file_json.h"

#include <algorithm>
#include <map>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

namespace ruzedor::config {

namespace {

const QString timeFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

// A backup's name split into its parts; the sequence number tells apart backups of one second.
struct BackupName {
    QDateTime time;
    BackupOperation operation = BackupOperation::upload;
    int sequence = 1;
    QString keyboardSerial;
};

// The serial number as a part of a file name: no separator, no character a file system refuses.
QString serialInName(const QString& serial) {
    return QString::fromLatin1(QUrl::toPercentEncoding(serial, QByteArray(), "_~"));
}

std::optional<BackupName> parseBackupName(const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)_before-(upload|reset)(?:-(\d+))?(?:_([A-Za-z0-9.%-]+))?\.config$)"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    BackupName name;
    name.time = QDateTime::fromString(match.captured(1), timeFormat);
    if (!name.time.isValid())
        return std::nullopt;
    name.operation =
        match.captured(2) == QStringLiteral("reset") ? BackupOperation::reset : BackupOperation::upload;
    if (match.hasCaptured(3))
        name.sequence = match.captured(3).toInt();
    if (match.hasCaptured(4))
        name.keyboardSerial = QUrl::fromPercentEncoding(match.captured(4).toLatin1());
    return name;
}

struct FoundBackup {
    BackupEntry entry;
    int sequence = 1;
    std::int64_t size = 0;
};

// Newest first.
std::vector<FoundBackup> findBackups(const QString& folder) {
    std::vector<FoundBackup> found;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        if (auto name = parseBackupName(file.fileName()))
            found.push_back({{file.absoluteFilePath(), name->time, name->operation, name->keyboardSerial},
                             name->sequence,
                             file.size()});
    }
    std::sort(found.begin(), found.end(), [](const FoundBackup& left, const FoundBackup& right) {
        return std::pair(left.entry.time, left.sequence) > std::pair(right.entry.time, right.sequence);
    });
    return found;
}

// One keyboard of the history: its serial number and model. Backups without a serial number
// count per model, as they always did.
using KeyboardKey = std::pair<QString, int>;

// A backup with what it holds; no configuration for a file that cannot be read as one.
struct StoredBackup {
    FoundBackup found;
    std::optional<model::RuzedorConfig> config;

    const QString& path() const { return found.entry.path; }
    std::optional<KeyboardKey> keyboard() const {
        return config ? std::optional(KeyboardKey(found.entry.keyboardSerial, config->firmware.productCode))
                      : std::nullopt;
    }
};

std::optional<model::RuzedorConfig> configIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    try {
        return decodeConfigFile(file.readAll()).config;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Newest first, like findBackups.
std::vector<StoredBackup> readBackups(const QString& folder) {
    std::vector<StoredBackup> stored;
    for (FoundBackup& found : findBackups(folder)) {
        std::optional<model::RuzedorConfig> config = configIn(found.entry.path);
        stored.push_back({std::move(found), std::move(config)});
    }
    return stored;
}

void removeBackup(const QString& path) {
    if (QFile::remove(path))
        logging::info(QStringLiteral("Removed old backup ") + path);
    else
        logging::warning(QStringLiteral("Cannot remove old backup ") + path);
}

// Removes what the history need not keep from `backups` (newest first, the new one first of all):
// a backup that holds the same as the one before it of the same keyboard, then the oldest beyond the
// limits. The new backup and each keyboard's oldest one always stay.
void prune(std::vector<StoredBackup> backups, const BackupLimits& limits) {
    const QString kept = backups.front().path();
    // Oldest first from here on.
    std::reverse(backups.begin(), backups.end());
    std::vector<bool> removed(backups.size(), false);
    // Each keyboard's oldest backup is what it held when the tool first wrote to it: nothing
    // that happened since may push it out.
    std::vector<bool> protectedBackup(backups.size(), false);
    std::map<KeyboardKey, std::size_t> previousOf;
    std::map<KeyboardKey, int> countOf;
    for (std::size_t index = 0; index < backups.size(); ++index) {
        protectedBackup[index] = backups[index].path() == kept;
        const std::optional<KeyboardKey> keyboard = backups[index].keyboard();
        if (!keyboard)
            continue;
        const auto previous = previousOf.find(*keyboard);
        if (previous == previousOf.end()) {
            protectedBackup[index] = true;
        } else if (!protectedBackup[index] && *backups[previous->second].config == *backups[index].config) {
            // The same state again: the older file already holds it.
            removed[index] = true;
            continue;
        }
        previousOf[*keyboard] = index;
        ++countOf[*keyboard];
    }
    std::int64_t total = 0;
    for (std::size_t index = 0; index < backups.size(); ++index) {
        if (!removed[index])
            total += backups[index].found.size;
    }
    for (std::size_t index = 0; index < backups.size(); ++index) {
        if (removed[index] || protectedBackup[index])
            continue;
        const std::optional<KeyboardKey> keyboard = backups[index].keyboard();
        const bool tooMany = keyboard && countOf[*keyboard] > limits.filesPerKeyboard;
        if (!tooMany && total <= limits.totalBytes)
            continue;
        removed[index] = true;
        total -= backups[index].found.size;
        if (keyboard)
            --countOf[*keyboard];
    }
    for (std::size_t index = 0; index < backups.size(); ++index) {
        if (removed[index])
            removeBackup(backups[index].path());
    }
}

} // namespace

QString backupKeyboardSerial(const QString& path) {
    const std::optional<BackupName> name = parseBackupName(QFileInfo(path).fileName());
    return name ? name->keyboardSerial : QString();
}

QString backupOperationName(BackupOperation operation) {
    return operation == BackupOperation::reset ? QStringLiteral("reset") : QStringLiteral("upload");
}

QString defaultBackupFolder() {
    // The desktop application's own data folder, spelled out so the command-line tool (another
    // application name) finds the same history.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Ruzedor/ruzedor-tool/backups");
}

BackupStore::BackupStore(QString folder, QString toolVersion, Clock now, BackupLimits limits)
    : folder_(std::move(folder))
    , toolVersion_(std::move(toolVersion))
    , now_(now ? std::move(now) : Clock([] { return QDateTime::currentDateTime(); }))
    , limits_(limits) {}

QString BackupStore::save(const model::RuzedorConfig& config, BackupOperation operation,
                          const QString& keyboardSerial) const {
    if (!QDir().mkpath(folder_))
        throw FileAccessError(FileAccessError::Access::write, folder_,
                              QStringLiteral("the folder cannot be made"));
    std::vector<StoredBackup> stored = readBackups(folder_);
    // Retried writes would otherwise fill the history with copies of one state and push out
    // what the keyboard held before them.
    const KeyboardKey keyboard(keyboardSerial, config.firmware.productCode);
    for (const StoredBackup& backup : stored) {
        if (backup.keyboard() != keyboard)
            continue;
        if (*backup.config == config) {
            logging::info(QStringLiteral("Backup unchanged since ") + backup.path());
            return backup.path();
        }
        break;
    }
    const QString stamp = now_().toString(timeFormat);
    // Backups of one second are told apart, and ordered, by a number shared by all operations.
    int sequence = 0;
    for (const StoredBackup& backup : stored) {
        const FoundBackup& found = backup.found;
        if (found.entry.time.toString(timeFormat) == stamp)
            sequence = std::max(sequence, found.sequence);
    }
    QString name = stamp + QStringLiteral("_before-") + backupOperationName(operation);
    if (++sequence > 1)
        name += QStringLiteral("-%1").arg(sequence);
    if (!keyboardSerial.isEmpty())
        name += u'_' + serialInName(keyboardSerial);
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".config"));
    if (QFileInfo::exists(path))
        throw FileAccessError(FileAccessError::Access::write, path, QStringLiteral("it exists"));
    const QByteArray bytes = encodeConfigFile(ConfigFile{toolVersion_, config});
    writeFileAtomically(path, bytes);
    logging::info(QStringLiteral("Backup saved to ") + path);
    // The folder as it is now, from what was read above: no file is read twice.
    FoundBackup written{
        {path, QDateTime::fromString(stamp, timeFormat), operation, keyboardSerial}, sequence, bytes.size()};
    stored.insert(stored.begin(), StoredBackup{std::move(written), config});
    prune(std::move(stored), limits_);
    return path;
}

std::vector<BackupEntry> BackupStore::list() const {
    std::vector<BackupEntry> entries;
    for (FoundBackup& found : findBackups(folder_))
        entries.push_back(std::move(found.entry));
    return entries;
}

model::RuzedorConfig BackupStore::read(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError(FileAccessError::Access::read, path, file.errorString());
    return loadConfigFile(file.readAll(), toolVersion_, QFileInfo(path).fileName());
}

} // namespace ruzedor::config
