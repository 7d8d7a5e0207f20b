#include "config/backup_store.h"
#include "config/config_file.h"
#include "config/config_file_io.h"
#include "config/config_file_json.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ruzedor::config {
namespace {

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

class BackupStoreTest : public ::testing::Test {
protected:
    // A store whose clock moves by `step` seconds at each backup.
    BackupStore store(BackupLimits limits = {}, int step = 1) {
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
    const BackupStore backups = store({}, 0);

    const QString first = backups.save(configOf(1, 11000), BackupOperation::upload);
    const QString second = backups.save(configOf(1, 12000), BackupOperation::reset);
    const QString third = backups.save(configOf(1, 13000), BackupOperation::upload);

    EXPECT_EQ(files(), (QStringList{QStringLiteral("2026-12-15_14-03-09_before-reset-2.config"),
                                    QStringLiteral("2026-12-15_14-03-09_before-upload-3.config"),
                                    QStringLiteral("2026-12-15_14-03-09_before-upload.config")}));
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

TEST_F(BackupStoreTest, KeepsTheNewestPerKeyboardAndOtherFilesAlone) {
    const BackupStore backups = store({.filesPerKeyboard = 3, .totalBytes = 1 << 20});
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile notes(QDir(folder()).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const QString otherKeyboard = backups.save(configOf(2), BackupOperation::upload);
    for (int index = 0; index < 5; ++index)
        backups.save(configOf(1, 11000 + index), BackupOperation::upload);

    const std::vector<BackupEntry> entries = backups.list();

    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(readBack(entries[0].path), configOf(1, 11004));
    EXPECT_EQ(readBack(entries[2].path), configOf(1, 11002));
    EXPECT_EQ(entries[3].path, otherKeyboard);
    EXPECT_TRUE(files().contains(QStringLiteral("notes.txt")));
}

TEST_F(BackupStoreTest, RemovesTheOldestUntilTheFolderFitsButNeverTheNewOne) {
    const qint64 size = encodeConfigFile(ConfigFile{QStringLiteral("1.0.0"), configOf(1)}).size();
    const BackupStore backups = store({.filesPerKeyboard = 50, .totalBytes = size * 2 + size / 2});
    for (int index = 0; index < 4; ++index)
        backups.save(configOf(1, 11000 + index), BackupOperation::upload);
    ASSERT_EQ(backups.list().size(), 2u);
    EXPECT_EQ(readBack(backups.list()[1].path), configOf(1, 11002));

    const BackupStore tiny = store({.filesPerKeyboard = 50, .totalBytes = 1});
    const QString kept = tiny.save(configOf(1), BackupOperation::reset);
    ASSERT_EQ(tiny.list().size(), 1u);
    EXPECT_EQ(tiny.list()[0].path, kept);
}

TEST_F(BackupStoreTest, AFolderThatCannotBeMadeFailsAndLeavesNothing) {
    // A file where the folder should be: no backup can be written, even with every permission.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BackupStore backups = store();

    EXPECT_THROW(backups.save(configOf(1), BackupOperation::upload), FileAccessError);
    EXPECT_TRUE(backups.list().empty());
}

} // namespace
} // namespace ruzedor::config
