/*
 * Keeps a folder of configuration backups whose file names alone carry the time, the operation and
 * a sequence number, with no separate index. Saving picks a free name, writes the file and then
 * prunes old backups by count per keyboard and by total size. Listing, naming and pruning all
 * start from the same folder scan, sorted newest first.
 */
#include "config/backup_store.h"

#include "base/log.h"
#include "config/config_file.h"
#include "config/config_file_io.h"
#include "config/config_file_json.h"

#include <algorithm>
#include <map>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <utility>

namespace ruzedor::config {

namespace {

// Used both to write and to parse names. It must agree with the pattern in parseBackupName(), or
// existing backups drop out of the history and out of pruning.
const QString timeFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

// A backup's name split into its parts; the sequence number tells apart backups of one second.
struct BackupName {
    QDateTime time;
    BackupOperation operation = BackupOperation::upload;
    int sequence = 1;
};

// A name ending in _before-reset-2.config gives reset and sequence 2; without the number the
// sequence stays 1. Other names give nothing, so foreign files in the folder are neither listed
// nor pruned.
std::optional<BackupName> parseBackupName(const QString& fileName) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)_before-(upload|reset)(?:-(\d+))?\.config$)"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    BackupName name;
    name.time = QDateTime::fromString(match.captured(1), timeFormat);
    // The pattern checks only digits, so a month of 13 gets this far and is rejected here.
    if (!name.time.isValid())
        return std::nullopt;
    name.operation =
        match.captured(2) == QStringLiteral("reset") ? BackupOperation::reset : BackupOperation::upload;
    if (match.hasCaptured(3))
        name.sequence = match.captured(3).toInt();
    return name;
}

// Adds to the public entry what sorting and pruning need; list() hands out the entry alone.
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
            found.push_back(
                {{file.absoluteFilePath(), name->time, name->operation}, name->sequence, file.size()});
    }
    std::sort(found.begin(), found.end(), [](const FoundBackup& left, const FoundBackup& right) {
        // Compares time first and sequence second, so within one second number 2 comes before
        // number 1.
        return std::pair(left.entry.time, left.sequence) > std::pair(right.entry.time, right.sequence);
    });
    return found;
}

// The keyboard a backup was made of; none for a file that cannot be read as a configuration.
std::optional<int> productCodeOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A damaged file must not make the save that triggered pruning fail, so errors become an empty
    // result.
    try {
        return decodeConfigFile(file.readAll()).config.firmware.productCode;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A failed removal is only logged, since the new backup is already written by then.
void removeBackup(const QString& path) {
    if (QFile::remove(path))
        logging::info(QStringLiteral("Removed old backup ") + path);
    else
        logging::warning(QStringLiteral("Cannot remove old backup ") + path);
}

} // namespace

// These words become part of the file names and must match the alternatives in parseBackupName().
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

// Returns the path of the new file and throws when the folder or the file cannot be made. Pruning
// comes last, so a failed write costs no older backup.
QString BackupStore::save(const model::RuzedorConfig& config, BackupOperation operation) const {
    if (!QDir().mkpath(folder_))
        throw FileAccessError(QStringLiteral("Cannot create the folder %1").arg(folder_).toStdString());
    const QString stamp = now_().toString(timeFormat);
    // Backups of one second are told apart, and ordered, by a number shared by all operations.
    int sequence = 0;
    for (const FoundBackup& found : findBackups(folder_)) {
        // Compared as text because the clock may carry fractions of a second that the names do
        // not.
        if (found.entry.time.toString(timeFormat) == stamp)
            sequence = std::max(sequence, found.sequence);
    }
    QString name = stamp + QStringLiteral("_before-") + backupOperationName(operation);
    // With no backup in this second, 0 becomes 1 and the name gets no number. After one upload
    // backup, a reset in the same second gets -2.
    if (++sequence > 1)
        name += QStringLiteral("-%1").arg(sequence);
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".config"));
    if (QFileInfo::exists(path))
        throw FileAccessError(QStringLiteral("Cannot write %1: it exists").arg(path).toStdString());
    writeFileAtomically(path, encodeConfigFile(ConfigFile{toolVersion_, config}));
    logging::info(QStringLiteral("Backup saved to ") + path);
    prune(path);
    return path;
}

std::vector<BackupEntry> BackupStore::list() const {
    std::vector<BackupEntry> entries;
    for (FoundBackup& found : findBackups(folder_))
        entries.push_back(std::move(found.entry));
    return entries;
}

// Unlike productCodeOf(), lets errors through to the caller.
model::RuzedorConfig BackupStore::read(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError(
            QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return loadConfigFile(file.readAll(), toolVersion_, QFileInfo(path).fileName());
}

// Works in two passes over the backups, newest first: first the count per keyboard, then the total
// size of what remains.
void BackupStore::prune(const QString& kept) const {
    std::map<int, int> perKeyboard;
    std::int64_t total = 0;
    std::vector<FoundBackup> remaining;
    for (FoundBackup& found : findBackups(folder_)) {
        const std::optional<int> keyboard = productCodeOf(found.entry.path);
        // Counts only files whose keyboard is known. With a limit of 3, the fourth newest of one
        // keyboard goes; unreadable files escape this limit but still add to the total.
        if (keyboard && ++perKeyboard[*keyboard] > limits_.filesPerKeyboard && found.entry.path != kept) {
            removeBackup(found.entry.path);
            continue;
        }
        total += found.size;
        remaining.push_back(std::move(found));
    }
    // Oldest first until the folder fits; the new backup stays whatever its size.
    for (auto oldest = remaining.rbegin(); total > limits_.totalBytes && oldest != remaining.rend();
         ++oldest) {
        if (oldest->entry.path == kept)
            continue;
        removeBackup(oldest->entry.path);
        total -= oldest->size;
    }
}

} // namespace ruzedor::config
