// A write job as the user sees it: its progress in phases against one total, a cable pulled half
// way, and the history's restore and comparison.
#include "app_state_fixture.h"
#include "config/files/backup_store.h"
#include "config/operation_wait.h"
#include "model/behavior/behavior_codec.h"
#include "qstring_printer.h"
#include "virtual_keyboard/factory_keymap.h"

namespace ruzedor::config::testing {
namespace {

using link::OperationPhase;
using model::BehaviorRaw;
using model::KeyboardErrorType;

class WriteJobTest : public AppStateTest {
protected:
    // Starts from whatever is loaded at the moment of the call and replaces only layer 2, index 0.
    // Two calls agree as long as the other bindings and macros loaded are the same, which the
    // restore test uses to rebuild the uploaded keymap after the original has been loaded again.
    model::Keymap editedKeymap() const {
        model::Keymap edited = loaded().keymap();
        edited.layerMap[2][0] = BehaviorRaw{6, 0, 0x070005, 0};
        return edited;
    }
    std::vector<BackupEntry> backups() const { return loaded().backups()->list(); }
    // Loads from the keyboard and returns how many answers that whole read took: as many as the
    // backup before every write takes.
    int loadCountingAnswers() {
        // Clearing first leaves only this load in the record. Its length is then taken as the
        // number of answers, which counts on one answer per received command.
        keyboard().clearReceived();
        loadFromKeyboard();
        return static_cast<int>(keyboard().received().size());
    }
};

// The phases a job went through, each once in the order first seen.
std::vector<OperationPhase> phasesOf(const std::vector<link::ProgressReport>& reports) {
    std::vector<OperationPhase> phases;
    for (const link::ProgressReport& report : reports) {
        // Only neighbouring repeats are merged, so a phase that the job returns to is listed
        // again: reading, reading, writing, storing, writing becomes reading, writing, storing,
        // writing.
        if (phases.empty() || phases.back() != report.phase)
            phases.push_back(report.phase);
    }
    return phases;
}

TEST_F(WriteJobTest, AWriteReportsItsPhasesAgainstOneTotalThatNeverChanges) {
    struct Case {
        const char* name;
        // Whether this session knows what the keyboard holds (the backup reads it all the same).
        bool keyboardKnown;
        // Receives the edited keymap as an argument because it depends on what is loaded when the
        // case runs; the reset has no use for it.
        std::function<void(LoadedConfig&, const model::Keymap&)> write;
        std::vector<OperationPhase> phases;
    };
    const Case cases[] = {
        {"upload after a download",
         true,
         [](LoadedConfig& config, const model::Keymap& keymap) { config.uploadConfig(keymap, std::nullopt); },
         // The backup's read, then back to writing once stored, until the read-back starts.
         {OperationPhase::reading, OperationPhase::writing, OperationPhase::storing, OperationPhase::writing,
          OperationPhase::readingBack}},
        {"upload of everything in a session that only opened a file",
         false,
         [](LoadedConfig& config, const model::Keymap& keymap) {
             // Passing device settings as well adds a part that the first case leaves out with
             // nullopt.
             config.uploadConfig(keymap, config.deviceConfig().withIdleTime(45000));
         },
         // The device settings follow the stored keymap.
         {OperationPhase::reading, OperationPhase::writing, OperationPhase::storing, OperationPhase::writing,
          OperationPhase::readingBack}},
        {"reset of everything",
         true,
         [](LoadedConfig& config, const model::Keymap&) { config.factoryResetAll(); },
         {OperationPhase::reading, OperationPhase::writing, OperationPhase::storing, OperationPhase::writing,
          OperationPhase::readingBack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case has already changed the keyboard, so the session reads it again before
        // the next keymap is derived from it.
        loadFromKeyboard();
        if (!c.keyboardKnown) {
            // Saving, rebuilding the app and opening the file gives a session with the same
            // configuration that has not read the keyboard itself.
            const QString known = tempPath(QStringLiteral("known.config"));
            ASSERT_EQ(await([&] { loaded().saveConfigToFile(loaded().config(), known); }), nullptr);
            rebuildApp(bus().hidApi());
            ASSERT_EQ(await([&] { loaded().loadConfigFromFile(known); }), nullptr);
        }
        vk::Faults slowStore;
        // Thirty busy answers stretch the wait for storage, so that a report per status query
        // would show up in the count of storing reports below.
        slowStore.storageBusyAnswers = 30;
        keyboard().setFaults(slowStore);
        std::vector<link::ProgressReport> reports;
        // Connected only now, after the loading above, so that the first report collected belongs
        // to the write.
        const auto connection =
            QObject::connect(&loaded(), &LoadedConfig::progress, &loaded(),
                             [&](const link::ProgressReport& report) { reports.push_back(report); });

        ASSERT_EQ(await([&] { c.write(loaded(), editedKeymap()); }), nullptr);
        // The lambda refers to the vector of this round, while loaded() can live on into the next
        // one; left connected, it would write to a destroyed vector during the next load.
        QObject::disconnect(connection);
        keyboard().setFaults({});

        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(phasesOf(reports), c.phases);
        const int planned = reports.front().planned;
        int storingReports = 0;
        for (std::size_t i = 0; i < reports.size(); ++i) {
            // The first report sets the total for the whole job. The done count may stand still
            // between two reports but must not fall, even when the phase goes back from storing to
            // writing.
            EXPECT_EQ(reports[i].planned, planned) << "report " << i;
            if (i > 0) {
                EXPECT_GE(reports[i].done, reports[i - 1].done) << "report " << i;
            }
            if (reports[i].phase == OperationPhase::storing) {
                ++storingReports;
                // The status queries are waiting, not commands done: the count stays short of the end.
                EXPECT_LT(reports[i].done, planned);
            }
        }
        // One report entering the wait, none per status query.
        EXPECT_EQ(storingReports, 1);
        EXPECT_EQ(reports.back().phase, OperationPhase::readingBack);
        EXPECT_EQ(reports.back().done, planned);
    }
}

TEST_F(WriteJobTest, ACablePulledDuringTheWriteSaysTheKeyboardMayBeHalfWrittenAndOffersTheWayBack) {
    // Measured on a healthy keyboard before the fault is set, because the point where the cable is
    // pulled is counted from the length of a whole read.
    const int wholeRead = loadCountingAnswers();
    const model::RuzedorConfig before = loaded().config();
    layers().setKeyBehavior({2, 0}, model::behaviorFromRaw(BehaviorRaw{6, 0, 0x070005, 0}));
    vk::Faults pulled;
    // The backup's read, the identity check and a few layer chunks get through.
    pulled.disconnectAfterAnswers = wholeRead + 20;
    keyboard().setFaults(pulled);

    const OperationState cut = run(&AppPageController::uploadKeymap);

    ASSERT_TRUE(cut.isFailed());
    EXPECT_EQ(cut.error->kind(), KeyboardErrorType::writeInterrupted);
    // The kind says that the write was cut off, while the detail text still carries the underlying
    // HID failure.
    EXPECT_TRUE(cut.error->detailText().contains(QStringLiteral("HID")))
        << cut.error->detailText().toStdString();
    // The edit stays for the next try, and the backup made before the write is the one to restore.
    EXPECT_TRUE(layers().layerMapIsDirty());
    ASSERT_TRUE(loaded().lastWriteBackup().has_value());
    // Compared with the whole configuration from before the edit, device settings included, not
    // just the one key that was changed.
    EXPECT_EQ(loaded().backups()->read(*loaded().lastWriteBackup()), before);

    // Writing again while the cable is still out fails without a backup question, and keeps the
    // backup to restore.
    const auto stillOut = runOperation(controller(), [&] { controller().repeatInterruptedWrite(); });
    ASSERT_TRUE(stillOut.isFailed());
    // A missing keyboard also stops the backup's read, so the kind is checked to make sure that
    // the failure is not reported as one of the backup.
    EXPECT_NE(stillOut.error->kind(), KeyboardErrorType::backupFailed);
    EXPECT_EQ(loaded().backups()->read(*loaded().lastWriteBackup()), before);

    keyboard().setFaults({});
    ASSERT_TRUE(runOperation(controller(), [&] {
                    controller().restoreBackup(*loaded().lastWriteBackup());
                }).isDone());
    // Both sides are checked: what the keyboard has stored and what the session believes is
    // loaded.
    EXPECT_EQ(keyboard().storedKeymap(), before.keymap);
    EXPECT_EQ(loaded().config(), before);
}

TEST_F(WriteJobTest, ACutOffWriteCanBeRepeatedOnceTheKeyboardIsBack) {
    const int wholeRead = loadCountingAnswers();
    layers().setKeyBehavior({2, 0}, model::behaviorFromRaw(BehaviorRaw{6, 0, 0x070005, 0}));
    vk::Faults pulled;
    pulled.disconnectAfterAnswers = wholeRead + 20;
    keyboard().setFaults(pulled);
    ASSERT_EQ(run(&AppPageController::uploadKeymap).error->kind(), KeyboardErrorType::writeInterrupted);
    keyboard().setFaults({});

    // The edit is not made again here; repeating the write must bring the same key to the
    // keyboard, and only this success clears the dirty flag.
    EXPECT_TRUE(runOperation(controller(), [&] { controller().repeatInterruptedWrite(); }).isDone());

    EXPECT_EQ(keyboard().storedKeymap().layerMap.at(2)[0], (BehaviorRaw{6, 0, 0x070005, 0}));
    EXPECT_FALSE(layers().layerMapIsDirty());
}

TEST_F(WriteJobTest, FailuresBeforeTheFirstWriteCommandKeepTheirOwnKind) {
    struct Case {
        const char* name;
        std::function<void(vk::Faults&)> fault;
        KeyboardErrorType kind;
    };
    // None of these may turn into writeInterrupted. Two answers end the connection far earlier
    // than the whole read plus twenty used in the tests above, and a refused store keeps
    // storageError.
    const Case cases[] = {
        {"no keyboard", [](vk::Faults& f) { f.noKeyboard = true; },
         KeyboardErrorType::deviceNotFoundForWrite},
        {"cable pulled during the identity check", [](vk::Faults& f) { f.disconnectAfterAnswers = 2; },
         KeyboardErrorType::hidException},
        {"keyboard refusing to store", [](vk::Faults& f) { f.saveError = true; },
         KeyboardErrorType::storageError},
    };
    loadFromKeyboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vk::Faults faults;
        c.fault(faults);
        keyboard().setFaults(faults);
        EXPECT_EQ(errorKind(await([&] { loaded().uploadConfig(editedKeymap(), std::nullopt); })), c.kind);
        // The fault has to go before the reload, which needs a working keyboard; the next case
        // then starts from freshly read contents.
        keyboard().setFaults({});
        loadFromKeyboard();
    }
}

TEST_F(WriteJobTest, WithNoKeyboardTheBackupIsNotWhatFailed) {
    loadFromKeyboard();
    // A fresh session that only opened a file: the backup has to read the keyboard.
    const QString known = tempPath(QStringLiteral("known.config"));
    ASSERT_EQ(await([&] { loaded().saveConfigToFile(loaded().config(), known); }), nullptr);
    rebuildApp(bus().hidApi());
    ASSERT_EQ(await([&] { loaded().loadConfigFromFile(known); }), nullptr);
    vk::Faults absent;
    absent.noKeyboard = true;
    keyboard().setFaults(absent);

    const OperationState failed = run(&AppPageController::uploadAll);

    ASSERT_TRUE(failed.isFailed());
    // Writing without a backup would fail the same way: nothing to offer.
    EXPECT_EQ(failed.error->kind(), KeyboardErrorType::deviceNotFoundForWrite);
    // The read that should have filled the backup failed, so no entry may be left in the history.
    EXPECT_TRUE(backups().empty());
}

TEST_F(WriteJobTest, RestoringABackupWritesItWithABackupOfItsOwnFirst) {
    loadFromKeyboard();
    const model::RuzedorConfig original = loaded().config();
    ASSERT_EQ(await([&] { loaded().uploadConfig(editedKeymap(), std::nullopt); }), nullptr);
    ASSERT_EQ(backups().size(), 1u);
    const QString before = backups().front().path;
    // A pending edit on another layer, there to show that a restore also drops unsaved edits: the
    // dirty flag must be clear afterwards.
    layers().setKeyBehavior({3, 0}, model::behaviorFromRaw(BehaviorRaw{6, 0, 0x070006, 0}));

    ASSERT_TRUE(runOperation(controller(), [&] { controller().restoreBackup(before); }).isDone());

    EXPECT_EQ(keyboard().storedKeymap(), original.keymap);
    EXPECT_EQ(loaded().config(), original);
    EXPECT_FALSE(layers().layerMapIsDirty());
    ASSERT_EQ(backups().size(), 2u);
    // The newest backup comes first in the list. It holds the uploaded keymap that the restore
    // replaced, while the older entry is the one restored from.
    EXPECT_EQ(loaded().backups()->read(backups().front().path).keymap, editedKeymap());
}

TEST_F(WriteJobTest, ABackupOpensNotOnTheKeyboardAndComparesWithoutLoading) {
    loadFromKeyboard();
    ASSERT_EQ(await([&] { loaded().uploadConfig(editedKeymap(), std::nullopt); }), nullptr);
    const QString backup = backups().front().path;
    const model::RuzedorConfig uploaded = loaded().config();
    std::vector<model::RuzedorConfig> compared;
    int starting = 0;
    QObject::connect(&loaded(), &LoadedConfig::comparisonFileRead, &loaded(),
                     [&](const model::RuzedorConfig& file) { compared.push_back(file); });
    QObject::connect(&loaded(), &LoadedConfig::comparisonStarting, &loaded(), [&] {
        // Checks the order of the two signals: the start must be announced while no file contents
        // have arrived yet.
        EXPECT_TRUE(compared.empty());
        ++starting;
    });

    const OperationState comparison =
        runOperation(controller(), [&] { controller().compareWithBackup(backup); });

    EXPECT_TRUE(comparison.isDone());
    EXPECT_FALSE(comparison.loadedNotOnKeyboard);
    EXPECT_EQ(starting, 1);
    ASSERT_EQ(compared.size(), 1u);
    // The upload above was the first write, so its backup holds the keymap the virtual keyboard
    // began with.
    EXPECT_EQ(compared.front().keymap, vk::factoryKeymap());
    // A comparison hands the file over through the signal only and leaves the loaded configuration
    // as it was.
    EXPECT_EQ(loaded().config(), uploaded);

    const OperationState opened = runOperation(controller(), [&] { controller().openBackup(backup); });

    EXPECT_TRUE(opened.isDone());
    EXPECT_TRUE(opened.loadedNotOnKeyboard);
    EXPECT_EQ(loaded().keymap(), vk::factoryKeymap());
    // Opening changes the session alone: the factory keymap is now loaded while the keyboard still
    // stores the uploaded one. That is what the flag reports, and the download below ends it.
    EXPECT_EQ(keyboard().storedKeymap(), uploaded.keymap);
    EXPECT_FALSE(run(&AppPageController::downloadAll).loadedNotOnKeyboard);
}

} // namespace
} // namespace ruzedor::config::testing
