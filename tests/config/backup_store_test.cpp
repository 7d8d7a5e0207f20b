/*
 * Tests the backup store on a temporary folder without a keyboard: file names, order, limits,
 * repeated states and a folder that cannot be made. Tests save small configurations and compare
 * the listed entries and decoded files with what should be left. An injected clock sets the times,
 * so names and order do not depend on how fast a test runs.
 */
#include "config/files/backup_store.h"
#include "config/files/config_file.h"
#include "config/files/config_file_io.h"
#include "config/files/config_file_json.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace ruzedor::config {
namespace {

// The product code stands for the keyboard when no serial number is given, and the idle time makes
// one state differ from another.
model::RuzedorConfig configOf(int productCode, std::int64_t idleTime = 10000) {
    model::RuzedorConfig config;
    config.firmware.productCode = productCode;
    config.deviceConfig.idleTime = idleTime;
    return config;
}

model::RuzedorConfig readBack(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return decodeConfigFile(file.readAll()).config;
}

// Stores made by one test share the folder and the clock, so a second store with other limits
// continues the history of the first.
class BackupStoreTest : public ::testing::Test {
protected:
    // A store whose clock moves by `step` seconds at each backup.
    BackupStore store(BackupLimits limits = {}, int step = 1) {
        // Hands out the current time and then moves it on. With a step of 0 all backups fall into
        // the same second. The clock uses this fixture, so a store must not outlive it.
        return BackupStore(
            folder(), QStringLiteral("1.0.0"),
            [this, step] {
                const QDateTime time = now_;
                now_ = now_.addSecs(step);
                return time;
            },
            limits);
    }
    QString folder() const { return dir_.filePath(QStringLiteral("backups")); }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

private:
    QTemporaryDir dir_;
    QDateTime now_{QDate(2026, 12, 15), QTime(14, 3, 9)};
};

TEST_F(BackupStoreTest, SavesUnderTimeAndOperationAndListsNewestFirst) {
    // A step of 0 forces name collisions within one second.
    const BackupStore backups = store({}, 0);

    const QString first = backups.save(configOf(1, 11000), BackupOperation::upload);
    const QString second = backups.save(configOf(1, 12000), BackupOperation::reset);
    const QString third = backups.save(configOf(1, 13000), BackupOperation::upload);

    // Sorted by name, not by age: "-" comes before ".", so upload-3 stands ahead of the first
    // upload. The number counts all backups of that second whatever their operation, which is why
    // the only reset carries a 2.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("2026-12-15_14-03-09_before-reset-2.config"),
                                    QStringLiteral("2026-12-15_14-03-09_before-upload-3.config"),
                                    QStringLiteral("2026-12-15_14-03-09_before-upload.config")}));
    // The times are equal here, so the number in the name has to decide the order.
    const std::vector<BackupEntry> entries = backups.list();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].path, third);
    EXPECT_EQ(entries[1].path, second);
    EXPECT_EQ(entries[1].operation, BackupOperation::reset);
    EXPECT_EQ(entries[2].path, first);
    EXPECT_EQ(entries[2].time, QDateTime(QDate(2026, 12, 15), QTime(14, 3, 9)));
    EXPECT_EQ(readBack(first), configOf(1, 11000));
    EXPECT_EQ(readBack(third), configOf(1, 13000));
}

TEST_F(BackupStoreTest, KeepsTheOldestAndTheNewestPerKeyboardAndOtherFilesAlone) {
    // One mebibyte is far more than these files need, so only the limit of three per keyboard
    // takes effect.
    const BackupStore backups = store({.filesPerKeyboard = 3, .totalBytes = 1 << 20});
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile notes(QDir(folder()).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    // Saved first, so it is the oldest file in the folder, but also the only one of its keyboard.
    const QString otherKeyboard = backups.save(configOf(2), BackupOperation::upload);
    for (int index = 0; index < 5; ++index)
        backups.save(configOf(1, 11000 + index), BackupOperation::upload);

    const std::vector<BackupEntry> entries = backups.list();

    // Three for keyboard 1 and one for keyboard 2. Of the five states 11000 to 11004, the two
    // newest and the very first remain, while 11001 and 11002 go.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(readBack(entries[0].path), configOf(1, 11004));
    EXPECT_EQ(readBack(entries[1].path), configOf(1, 11003));
    EXPECT_EQ(readBack(entries[2].path), configOf(1, 11000)) << "the keyboard as first seen stays";
    EXPECT_EQ(entries[3].path, otherKeyboard);
    EXPECT_TRUE(files().contains(QStringLiteral("notes.txt")));
}

TEST_F(BackupStoreTest, RemovesTheOldestUntilTheFolderFitsButNeverTheNewOneNorTheFirst) {
    // Measured from a real encoding, so that the limits follow the file format. Idle times of five
    // digits all give files of this size.
    const qint64 size = encodeConfigFile(ConfigFile{QStringLiteral("1.0.0"), configOf(1)}).size();
    // Room for two and a half files: the third save pushes out 11001 and the fourth 11002, since
    // neither the first nor the newest may go.
    const BackupStore backups = store({.filesPerKeyboard = 50, .totalBytes = size * 2 + size / 2});
    for (int index = 0; index < 4; ++index)
        backups.save(configOf(1, 11000 + index), BackupOperation::upload);
    ASSERT_EQ(backups.list().size(), 2u);
    EXPECT_EQ(readBack(backups.list()[0].path), configOf(1, 11003));
    EXPECT_EQ(readBack(backups.list()[1].path), configOf(1, 11000));

    // No file fits into one byte, so only the protection of certain files decides what stays.
    const BackupStore tiny = store({.filesPerKeyboard = 50, .totalBytes = 1});
    const QString kept = tiny.save(configOf(1), BackupOperation::reset);
    // `kept` was protected as the newest until this save. Now it is neither the new file nor the
    // first of keyboard 1, so it is removed, while 11000 stays.
    const QString otherKeyboard = tiny.save(configOf(2), BackupOperation::reset);
    const std::vector<BackupEntry> entries = tiny.list();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].path, otherKeyboard);
    EXPECT_EQ(readBack(entries[1].path), configOf(1, 11000));
    EXPECT_FALSE(QFileInfo::exists(kept));
}

// Two keyboards of one model have histories of their own: the serial number in the name tells them
// apart, however it is spelled, and backups named before serial numbers were recorded still count.
TEST_F(BackupStoreTest, EachKeyboardBySerialNumberKeepsItsOwnOldestBackup) {
    // Two per keyboard leaves just the first and the latest backup of each.
    const BackupStore backups = store({.filesPerKeyboard = 2, .totalBytes = 1 << 20});
    const QString unrecorded = backups.save(configOf(1, 10000), BackupOperation::upload);
    const QString firstOfOne =
        backups.save(configOf(1, 11000), BackupOperation::upload, QStringLiteral("RZ-000001"));
    // The same configuration on another keyboard is that keyboard's first backup, no repeat.
    const QString odd = QStringLiteral("A/b_c %1").arg(QChar(0x00e9));
    const QString firstOfTwo = backups.save(configOf(1, 11000), BackupOperation::reset, odd);
    // Saves alternate between the two keyboards, so their histories are interleaved in the folder
    // and pruning has to separate them.
    for (int index = 1; index <= 3; ++index) {
        backups.save(configOf(1, 11000 + index), BackupOperation::upload, QStringLiteral("RZ-000001"));
        backups.save(configOf(1, 21000 + index), BackupOperation::upload, odd);
    }

    const std::vector<BackupEntry> entries = backups.list();

    EXPECT_TRUE(QFileInfo(firstOfOne).fileName().endsWith(QStringLiteral("_before-upload_RZ-000001.config")))
        << firstOfOne.toStdString();
    EXPECT_EQ(backupKeyboardSerial(firstOfTwo), odd);
    EXPECT_EQ(backupKeyboardSerial(unrecorded), QString());
    std::vector<std::pair<QString, model::RuzedorConfig>> kept;
    for (const BackupEntry& entry : entries)
        kept.emplace_back(entry.keyboardSerial, readBack(entry.path));
    // Two for each serial number and the one without. For RZ-000001 the states 11000 to 11003
    // shrink to 11000 and 11003; the backup without a serial number forms a group of its own.
    EXPECT_EQ(kept, (std::vector<std::pair<QString, model::RuzedorConfig>>{
                        {odd, configOf(1, 21003)},
                        {QStringLiteral("RZ-000001"), configOf(1, 11003)},
                        {odd, configOf(1, 11000)},
                        {QStringLiteral("RZ-000001"), configOf(1, 11000)},
                        {QString(), configOf(1, 10000)},
                    }));
    EXPECT_TRUE(QFileInfo::exists(firstOfTwo));
}

// Every attempt of a write backs up first, also one that then fails: retries must not fill the
// history with one state and push out what the keyboard held before.
TEST_F(BackupStoreTest, RetriesOfOneStateLeaveOneBackupAndTheFirstOneStays) {
    const BackupStore backups = store();
    const QString original = backups.save(configOf(1, 11000), BackupOperation::upload);
    const QString afterGoodUpload = backups.save(configOf(1, 12000), BackupOperation::upload);
    // A repeat returns the path of the backup that already exists, so the caller still learns
    // where the state is saved.
    for (int attempt = 0; attempt < 52; ++attempt)
        EXPECT_EQ(backups.save(configOf(1, 12000), BackupOperation::upload), afterGoodUpload);
    backups.save(configOf(2, 12000), BackupOperation::reset);
    // The operation differs too, reset instead of upload: only the configuration decides what
    // counts as a repeat.
    EXPECT_EQ(backups.save(configOf(1, 12000), BackupOperation::reset), afterGoodUpload)
        << "another keyboard's backup in between changes nothing";
    // The first backup holds this state already, but the comparison is with the newest one of the
    // keyboard, so a new file is written.
    const QString backAgain = backups.save(configOf(1, 11000), BackupOperation::upload);

    const std::vector<BackupEntry> entries = backups.list();

    // The original, 12000, the other keyboard's backup and the return to 11000; entries[1] is the
    // other keyboard's.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].path, backAgain) << "a state seen before, but not the newest, is kept";
    EXPECT_EQ(entries[2].path, afterGoodUpload);
    EXPECT_EQ(entries[3].path, original);
    EXPECT_NE(backAgain, original);
}

// Folders of earlier versions hold runs of identical backups; pruning keeps the first of each run.
TEST_F(BackupStoreTest, PruningRemovesRepeatsOfTheSameStateLeftInTheFolder) {
    // A step of one minute puts the saves at 14:03:09, 14:04:09 and 14:05:09, which leaves room
    // for the files placed by hand at 14:04:10 to 14:04:20.
    const BackupStore backups = store({}, 60);
    const QString first = backups.save(configOf(1, 11000), BackupOperation::upload);
    const QString repeated = backups.save(configOf(1, 12000), BackupOperation::upload);
    QStringList copies;
    for (int second = 10; second < 15; ++second) {
        copies << QDir(folder()).filePath(
            QStringLiteral("2026-12-15_14-04-%1_before-upload.config").arg(second));
        // Copied as files because save() would not write a repeat.
        ASSERT_TRUE(QFile::copy(repeated, copies.back()));
    }
    // A file that is no configuration is never taken for a repeat.
    QFile broken(QDir(folder()).filePath(QStringLiteral("2026-12-15_14-04-20_before-upload.config")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Cut off after one character, so it cannot be decoded and compared, yet its name makes it an
    // entry of the list.
    broken.write("{");
    broken.close();

    // Pruning happens as part of a save, so this call is what removes the five copies.
    const QString latest = backups.save(configOf(1, 13000), BackupOperation::upload);

    QStringList remaining;
    for (const BackupEntry& entry : backups.list())
        remaining << entry.path;
    EXPECT_EQ(remaining, (QStringList{latest, broken.fileName(), repeated, first}));
}

TEST_F(BackupStoreTest, AFolderThatCannotBeMadeFailsAndLeavesNothing) {
    // A file where the folder should be: no backup can be written, even with every permission.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BackupStore backups = store();

    EXPECT_THROW(backups.save(configOf(1), BackupOperation::upload), FileAccessError);
    // Listing does not throw for a path that is no folder; it finds no backups.
    EXPECT_TRUE(backups.list().empty());
}

} // namespace
} // namespace ruzedor::config
