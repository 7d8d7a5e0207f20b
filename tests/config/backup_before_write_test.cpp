// Uploads and resets save what the keyboard held before they write.
#include "app_state_fixture.h"
#include "config/files/backup_store.h"
#include "config/files/config_file_json.h"
#include "config/operation_wait.h"
#include "config/operations/keyboard_choice.h"
#include "model/behavior/behavior_codec.h"
#include "qstring_printer.h"
#include "virtual_keyboard/factory_keymap.h"

#include <QDir>
#include <QFile>

namespace ruzedor::config::testing {
namespace {

using model::BehaviorRaw;
using model::KeyboardErrorType;

// Only the configuration is returned, so the comparisons do not depend on what else the file
// records.
model::RuzedorConfig backupContent(const BackupEntry& entry) {
    QFile file(entry.path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << entry.path.toStdString();
    return decodeConfigFile(file.readAll()).config;
}

class BackupBeforeWriteTest : public AppStateTest {
protected:
    // Newest first: front() is the backup of the latest write, back() the oldest one kept.
    std::vector<BackupEntry> backups() const { return loaded().backups()->list(); }

    // An upload of layer 2 starting with `key`, which the test expects to succeed.
    void uploadLayer2Key(std::uint32_t key) {
        // Changes one key in a copy of the loaded keymap and passes no device settings, so the
        // device part is left out of the upload. The upload makes a backup of its own, which
        // callers have to include in their counts.
        model::Keymap edited = loaded().keymap();
        edited.layerMap[2][0] = BehaviorRaw{6, 0, key, 0};
        ASSERT_EQ(await([&] { loaded().uploadConfig(edited, std::nullopt); }), nullptr);
    }
};

TEST_F(BackupBeforeWriteTest, EachWriteLeavesOneBackupOfWhatTheKeyboardHeldBefore) {
    struct Case {
        const char* name;
        // Takes the configuration as an argument because the new values are derived from what is
        // loaded when the case runs, not when the table is built.
        std::function<void(LoadedConfig&)> write;
        BackupOperation operation;
    };
    const Case cases[] = {
        {"upload all",
         [](LoadedConfig& config) {
             // Copies layer 0 over layer 1 and changes the idle time, so both halves of the
             // configuration are written.
             config.uploadConfig(config.keymap().withLayer(1, config.keymap().layerMap.at(0)),
                                 config.deviceConfig().withIdleTime(45000));
         },
         BackupOperation::upload},
        {"upload device settings",
         [](LoadedConfig& config) {
             config.uploadConfig(std::nullopt, config.deviceConfig().withIdleTime(20000));
         },
         BackupOperation::upload},
        {"reset keymap", [](LoadedConfig& config) { config.factoryResetKeymap(); }, BackupOperation::reset},
        {"reset all", [](LoadedConfig& config) { config.factoryResetAll(); }, BackupOperation::reset},
    };
    loadFromKeyboard();
    std::uint32_t key = 0x070005;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A state of its own before each write, so that its backup is no repeat of the last one.
        uploadLayer2Key(key++);
        // Read after the preparing upload, as is the count below: only the write under test may
        // add to it.
        const model::RuzedorConfig before = loaded().config();
        const std::size_t count = backups().size();

        ASSERT_EQ(await([&] { c.write(loaded()); }), nullptr);

        const std::vector<BackupEntry> after = backups();
        // Four rounds of two writes make eight backups at most, so the limit of 50 removes none
        // and the count rises by exactly one.
        ASSERT_EQ(after.size(), count + 1);
        EXPECT_EQ(after.front().operation, c.operation);
        EXPECT_EQ(backupContent(after.front()), before);
        // Shows that the write changed something; otherwise a backup taken after it would match
        // `before` just as well.
        EXPECT_NE(loaded().config(), before);
    }
}

TEST_F(BackupBeforeWriteTest, WithoutAKnownCopyTheKeyboardIsReadFirst) {
    loadFromKeyboard();
    // Copied because rebuildApp() destroys the state it comes from.
    const model::RuzedorConfig onKeyboard = loaded().config();
    const QString file = tempPath(QStringLiteral("edited.config"));
    // Differs from the keyboard in idle time only, which is enough to tell the file's content from
    // the keyboard's in the backup.
    model::RuzedorConfig edited = onKeyboard.withDeviceConfig(onKeyboard.deviceConfig.withIdleTime(45000));
    ASSERT_EQ(await([&] { loaded().saveConfigToFile(edited, file); }), nullptr);
    // A fresh session that only opened a file knows nothing of the keyboard.
    rebuildApp(bus().hidApi());
    ASSERT_EQ(await([&] { loaded().loadConfigFromFile(file); }), nullptr);
    std::vector<int> progress;
    QObject::connect(&loaded(), &LoadedConfig::progress, &loaded(),
                     [&](const link::ProgressReport& report) { progress.push_back(report.done); });

    // The loaded configuration came from the file, so using it as the backup would save 45000 as
    // the old idle time. The keyboard has to be read before it is written.
    ASSERT_EQ(await([&] { loaded().uploadConfig(loaded().keymap(), loaded().deviceConfig()); }), nullptr);

    // The temporary folder outlives the rebuild, so a backup from the first session would be
    // counted too: neither the download nor the save to a file made one.
    ASSERT_EQ(backups().size(), 1u);
    EXPECT_EQ(backupContent(backups().front()), onKeyboard);
    EXPECT_EQ(keyboard().deviceConfig().idleTime, 45000);
    EXPECT_FALSE(progress.empty());
}

// Two keyboards: what was loaded from the second is written to the first. The backup is of the
// keyboard written, even though this session has seen the second one's content last.
TEST_F(BackupBeforeWriteTest, TheBackupIsOfTheKeyboardWrittenAndTheConfigurationRemembersItsKeyboard) {
    vk::Faults two;
    two.secondKeyboard = true;
    keyboard().setFaults(two);
    const QString first = QStringLiteral("RZ-000001");
    const QString second = QStringLiteral("RZ-000002");
    // The choice comes before the load, because it decides which of the two keyboards is read.
    app().keyboardChoice().choose(first);
    loadFromKeyboard();
    // Gives the first keyboard content that the second does not have; with equal content the
    // backup could not show which one it came from.
    uploadLayer2Key(0x070029);
    const model::RuzedorConfig firstHolds = loaded().config();
    app().keyboardChoice().choose(second);
    loadFromKeyboard();
    ASSERT_TRUE(loaded().origin().has_value());
    EXPECT_EQ(loaded().origin()->name(), second);
    EXPECT_EQ(loaded().origin()->path, QStringLiteral("virtual:ruzedor-2:raw"));
    // Starts from the second keyboard's keymap, which is then sent to the first.
    model::Keymap edited = loaded().keymap();
    edited.layerMap[0][1] = BehaviorRaw{6, 0, 0x070068, 0};
    app().keyboardChoice().choose(first);
    // Not zero: the preparing upload to the first keyboard has already left a backup.
    const std::size_t count = backups().size();

    ASSERT_EQ(await([&] { loaded().uploadConfig(edited, std::nullopt); }), nullptr);

    const std::vector<BackupEntry> after = backups();
    ASSERT_EQ(after.size(), count + 1);
    EXPECT_EQ(after.front().keyboardSerial, first);
    // Must match what the first keyboard held, although the second one's configuration was loaded
    // when the upload began.
    EXPECT_EQ(backupContent(after.front()), firstHolds);
    EXPECT_EQ(keyboard().storedKeymap(), edited);
    // The origin follows the write: it named the second keyboard before the upload and names the
    // first after it.
    EXPECT_EQ(loaded().origin()->name(), first);

    // A backup comes from the keyboard it was read from; a file the user opens from none.
    ASSERT_TRUE(run(&AppPageController::openBackup, after.front().path).isDone());
    // A backup records the serial number but no device path, so the path is empty.
    EXPECT_EQ(loaded().origin(), std::optional(KeyboardIdentity{first, {}}));
    const QString file = tempPath(QStringLiteral("saved.config"));
    ASSERT_EQ(await([&] { loaded().saveConfigToFile(loaded().config(), file); }), nullptr);
    ASSERT_TRUE(run(&AppPageController::openConfigFile, file).isDone());
    EXPECT_EQ(loaded().origin(), std::nullopt);
}

TEST_F(BackupBeforeWriteTest, AFailingBackupStopsTheWriteAndKeepsTheKeyboardAsItWas) {
    loadFromKeyboard();
    // Both stored parts are copied before the attempts, since the reset would change the device
    // settings as well.
    const model::Keymap stored = keyboard().storedKeymap();
    const model::DeviceConfig storedDevice = keyboard().deviceConfig();
    // A file where the history folder should be: no backup can be written, whoever runs the test.
    QFile blocker(backupFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    model::Keymap edited = loaded().keymap();
    edited.layerMap[2][0] = BehaviorRaw{6, 0, 0x070005, 0};

    // Both writes run before any check, so the comparisons below cover the upload and the reset
    // together.
    const auto uploadError = await([&] { loaded().uploadConfig(edited, std::nullopt); });
    const auto resetError = await([&] { loaded().factoryResetAll(); });

    // The reason is reported as a failed backup, not as a general file error, and the detail text
    // still names the folder.
    EXPECT_EQ(errorKind(uploadError), KeyboardErrorType::backupFailed);
    EXPECT_TRUE(errorDetail(uploadError).contains(backupFolder())) << errorDetail(uploadError).toStdString();
    EXPECT_EQ(errorKind(resetError), KeyboardErrorType::backupFailed);
    EXPECT_EQ(keyboard().storedKeymap(), stored);
    EXPECT_EQ(keyboard().deviceConfig(), storedDevice);
    // Nothing was written, so the keyboard's content is still known.
    EXPECT_EQ(loaded().keyboardKeymap(), std::optional(stored));

    // The blocking file is still in place, so this upload succeeds only because no backup is
    // tried.
    loaded().setBackupsEnabled(false);
    EXPECT_EQ(await([&] { loaded().uploadConfig(edited, std::nullopt); }), nullptr);
    EXPECT_EQ(keyboard().storedKeymap(), edited);
}

TEST_F(BackupBeforeWriteTest, TheControllerRepeatsAWriteWithoutBackupAndOpensABackup) {
    loadFromKeyboard();
    const model::RuzedorConfig original = loaded().config();
    // Edited through the editor, because the controller uploads the pending edits and takes no
    // keymap.
    layers().setKeyBehavior({2, 0}, model::behaviorFromRaw(BehaviorRaw{6, 0, 0x070005, 0}));
    QFile blocker(backupFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ASSERT_EQ(run(&AppPageController::uploadKeymap).error->kind(), KeyboardErrorType::backupFailed);
    EXPECT_EQ(keyboard().storedKeymap(), original.keymap);
    // Takes no argument: the controller remembers which operation the failed backup stopped and
    // runs that one again.
    EXPECT_TRUE(runOperation(controller(), [&] { controller().repeatWithoutBackup(); }).isDone());
    EXPECT_EQ(keyboard().storedKeymap().layerMap.at(2)[0], (BehaviorRaw{6, 0, 0x070005, 0}));
    // Skipping the backup applies to the repeated write only; the setting is on again afterwards.
    EXPECT_TRUE(loaded().backupsEnabled());

    // With the blocking file gone the backup folder can be created, and the reset gets its backup.
    ASSERT_TRUE(blocker.remove());
    ASSERT_TRUE(run(&AppPageController::resetAll).isDone());
    // One, from the reset: neither the stopped upload nor its repetition left a backup.
    ASSERT_EQ(backups().size(), 1u);
    EXPECT_TRUE(
        runOperation(controller(), [&] { controller().openBackup(backups().front().path); }).isDone());
    // The reset removed this key from the keyboard, so the value can only come from the backup,
    // which was taken after the repeated upload.
    EXPECT_EQ(loaded().keymap().layerMap.at(2)[0], (BehaviorRaw{6, 0, 0x070005, 0}));
    // An opened backup counts as an opened file, so it also becomes the file configuration.
    EXPECT_EQ(loaded().fileConfig(), std::optional(loaded().config()));
}

TEST_F(BackupBeforeWriteTest, FiftyOneUploadsLeaveTheFirstAndTheNewestBackups) {
    loadFromKeyboard();
    const model::RuzedorConfig original = loaded().config();
    // Alternates between two keys, so that each upload finds a state different from the previous
    // one and no backup is skipped as a repeat.
    for (std::uint32_t index = 0; index < 51; ++index)
        uploadLayer2Key(0x070004 + index % 2);

    const std::vector<BackupEntry> entries = backups();

    // The 51 uploads back up the original and the results of uploads 1 to 50. That is one more
    // than fits, and the one removed is the second oldest, not the original. The 50th upload has
    // index 49, which is odd, so the newest backup holds 0x070005.
    ASSERT_EQ(entries.size(), 50u);
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files).size(), 50);
    // The newest backup holds what the 50th upload wrote; the oldest what the keyboard first held.
    EXPECT_EQ(backupContent(entries.front()).keymap.layerMap.at(2)[0], (BehaviorRaw{6, 0, 0x070005, 0}));
    EXPECT_EQ(backupContent(entries.back()), original);
}

TEST_F(BackupBeforeWriteTest, RetriedFailingUploadsKeepWhatTheKeyboardHeldBefore) {
    loadFromKeyboard();
    const model::RuzedorConfig original = loaded().config();
    uploadLayer2Key(0x070004);
    const model::RuzedorConfig afterGoodUpload = loaded().config();
    vk::Faults faults;
    // Set after the good upload, so the history already holds the original when the failures
    // begin.
    faults.saveError = true;
    keyboard().setFaults(faults);
    model::Keymap edited = loaded().keymap();
    edited.layerMap[2][0] = BehaviorRaw{6, 0, 0x070005, 0};

    ASSERT_NE(await([&] { loaded().uploadConfig(edited, std::nullopt); }), nullptr);
    // The keyboard works with what it was sent even though it could not store it; every retry
    // backs up that same state.
    const std::size_t afterFirstAttempt = backups().size();
    // With the attempt above this makes 52 failing uploads, more than the 50 backups a history
    // holds. If each left a file, the original would be the only earlier state to survive.
    for (int attempt = 1; attempt < 52; ++attempt)
        ASSERT_NE(await([&] { loaded().uploadConfig(edited, std::nullopt); }), nullptr);

    const std::vector<BackupEntry> entries = backups();
    // The good upload backed up the original, the first failing one the result of the good upload,
    // and the second the state left by the first failure. The other 50 attempts find that state
    // again and add nothing.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(afterFirstAttempt, 2u);
    EXPECT_EQ(backupContent(entries[0]).keymap.layerMap.at(2)[0], (BehaviorRaw{6, 0, 0x070005, 0}));
    EXPECT_EQ(backupContent(entries[1]), afterGoodUpload);
    EXPECT_EQ(backupContent(entries[2]), original);
}

} // namespace
} // namespace ruzedor::config::testing
