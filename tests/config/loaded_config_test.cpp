/*
 * Runs the loaded configuration against a virtual keyboard and checks what the application holds,
 * what the keyboard stores and what is signalled or logged after loads, uploads, resets and
 * failures. Operations are started inside await(), which gives nullptr on success or an error for
 * errorKind() and errorDetail(), except where a test closes the application midway. The checks
 * then compare two sides: loaded(), the application's copy, and keyboard() with bus(), the device
 * and the commands it received. rebuildApp() starts again with nothing loaded, so a test that
 * needs a configuration calls loadFromKeyboard() after it.
 */
#include "app_state_fixture.h"
#include "base/clock.h"
#include "base/log.h"
#include "config/files/config_file_json.h"
#include "hid_api_wrappers.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_config_io.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/virtual_keyboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <utility>
#include <vector>

namespace ruzedor::config::testing {
namespace {

using logging::Level;
using model::BehaviorRaw;
using model::KeyboardErrorType;

// Commands that change what the keyboard holds.
bool isWrite(std::uint8_t commandId) {
    // A write command missing from this list counts as a read, so keyboardReceivedWrites() would
    // pass over it.
    static const std::set<std::uint8_t> writes{0x11, 0x12, 0x21, 0x31, 0x33, 0x51};
    return writes.contains(commandId);
}

// Scans everything the bus still remembers, commands of earlier operations included. To judge a
// single operation, call clearReceived() just before it.
bool keyboardReceivedWrites(const vk::VirtualHidBus& bus) {
    for (const vk::ReceivedReport& report : bus.received()) {
        if (isWrite(report.commandId))
            return true;
    }
    return false;
}

// A keymap whose layer 2 starts with a key press of B.
model::Keymap withEditedLayer2(model::Keymap keymap) {
    // The keymap comes in by value, so the caller's own stays unchanged for comparison. Layer 2
    // must already have a first binding, as the index is not checked.
    keymap.layerMap[2][0] = BehaviorRaw{6, 0, 0x070005, 0};
    return keymap;
}

using LoadedConfigTest = AppStateTest;

TEST_F(LoadedConfigTest, NothingIsLoadedAtFirstAndPartialOperationsOnlyLog) {
    EXPECT_FALSE(loaded().isLoaded());
    EXPECT_EQ(loaded().config(), model::emptyConfig());
    EXPECT_TRUE(loaded().keymap().isEmpty());
    EXPECT_THROW((void)loaded().keyboardModel(), model::KeyboardException);

    logging::ScopedLogCapture log;
    EXPECT_EQ(await([&] { loaded().fetchKeymap(); }), nullptr);
    EXPECT_EQ(await([&] { loaded().uploadConfig(model::Keymap{}, std::nullopt); }), nullptr);
    // One line from each of the two calls. Both ended with nullptr, so the log is the only sign
    // that nothing was done.
    EXPECT_EQ(log.count(Level::error, QStringLiteral("state is null. should call loadConfigAll() first.")),
              2);
    EXPECT_TRUE(bus().received().empty());
    EXPECT_FALSE(loaded().isLoaded());
}

TEST_F(LoadedConfigTest, LoadingReadsTheKeyboardOffTheUiThreadAndPublishesOnIt) {
    // Shared by the wrapped HID API, which fills in the thread ids, and the test, which reads them
    // once the load has ended.
    auto threads = std::make_shared<HidThreads>();
    // Comes before the connections below, so that they are made on the loaded() of the rebuilt
    // application.
    rebuildApp(recordingThreads(bus().hidApi(), threads));
    int keymapChanges = 0;
    std::vector<link::ProgressReport> reports;
    bool progressOnUiThread = true;
    QObject::connect(&loaded(), &LoadedConfig::keymapChanged, &loaded(), [&] { ++keymapChanges; });
    QObject::connect(&loaded(), &LoadedConfig::progress, &loaded(), [&](const link::ProgressReport& report) {
        reports.push_back(report);
        // Joined with && so that one report on another thread leaves the flag false to the end.
        progressOnUiThread = progressOnUiThread && QThread::currentThread() == qApp->thread();
    });

    EXPECT_EQ(await([&] { loaded().loadConfigAll(); }), nullptr);

    EXPECT_TRUE(loaded().isLoaded());
    EXPECT_EQ(loaded().keymap(), keyboard().storedKeymap());
    EXPECT_EQ(loaded().deviceConfig(), keyboard().deviceConfig());
    EXPECT_EQ(loaded().keyboardSpec().layerCount, 8);
    EXPECT_EQ(keymapChanges, 1);
    // Reading only, counting up to a plan made before the first command, ending with it fulfilled.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().done, 1);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].phase, link::OperationPhase::reading);
        EXPECT_EQ(reports[i].planned, reports.front().planned);
        // The first report has no predecessor. From the second on, done must grow but may skip
        // numbers: 1, 2, 4 passes, 1, 2, 2 does not.
        if (i > 0) {
            EXPECT_GT(reports[i].done, reports[i - 1].done);
        }
    }
    EXPECT_EQ(reports.back().done, reports.back().planned);
    EXPECT_TRUE(progressOnUiThread);
    // An empty set would satisfy the next check without proving anything, so at least one HID call
    // must have been recorded.
    ASSERT_FALSE(threads->ids.empty());
    EXPECT_FALSE(threads->ids.contains(std::this_thread::get_id()));
}

TEST_F(LoadedConfigTest, FetchingTheDeviceSettingsKeepsFirmwareAndKeymap) {
    loadFromKeyboard();
    // Another application changes the keyboard's settings meanwhile.
    link::KeyboardConfigIo other(std::make_shared<link::HidKeyboardService>(bus().hidApi(), steadyClock()));
    const model::DeviceConfig changed{20000, 900000, false};
    other.writeDeviceConfig(loaded().config().withDeviceConfig(changed));
    // Still has the old device settings, since nothing has been fetched yet. Only its firmware and
    // keymap are compared below.
    const model::RuzedorConfig before = loaded().config();
    bool keymapChanged = false;
    // Connected after the load, whose own keymapChanged would otherwise set the flag.
    QObject::connect(&loaded(), &LoadedConfig::keymapChanged, &loaded(), [&] { keymapChanged = true; });

    EXPECT_EQ(await([&] { loaded().fetchDeviceConfig(); }), nullptr);

    EXPECT_EQ(loaded().deviceConfig(), changed);
    EXPECT_EQ(loaded().config().firmware, before.firmware);
    EXPECT_EQ(loaded().keymap(), before.keymap);
    EXPECT_FALSE(keymapChanged);
}

TEST_F(LoadedConfigTest, UploadWritesStoresAndPublishesTheReadBack) {
    loadFromKeyboard();
    // A separate copy: loaded() keeps the old keymap until the upload ends, so finding the edit
    // there afterwards shows that the upload put it there.
    const model::Keymap edited = withEditedLayer2(loaded().keymap());
    const model::DeviceConfig device{30000, 600000, true};

    EXPECT_EQ(await([&] { loaded().uploadConfig(edited, device); }), nullptr);

    EXPECT_EQ(keyboard().storedKeymap(), edited);
    EXPECT_EQ(keyboard().deviceConfig(), device);
    EXPECT_EQ(loaded().keymap(), edited);
    EXPECT_EQ(loaded().deviceConfig(), device);
}

TEST_F(LoadedConfigTest, UploadFailingStrictVerificationSendsNothingAndKeepsTheState) {
    loadFromKeyboard();
    const model::RuzedorConfig before = loaded().config();
    model::Keymap invalid = loaded().keymap();
    // Leaves layer 3 one binding short, which is why the expected error names layer(3).
    invalid.layerMap[3].pop_back();
    // Drops the commands of the load from the record. The check below then sees the upload alone,
    // and it would still accept reads.
    bus().clearReceived();

    const auto error = await([&] { loaded().uploadConfig(invalid, std::nullopt); });

    EXPECT_EQ(errorKind(error), KeyboardErrorType::keymapError);
    EXPECT_EQ(errorDetail(error), QStringLiteral("layer(3) binding count error."));
    EXPECT_FALSE(keyboardReceivedWrites(bus()));
    EXPECT_EQ(loaded().config(), before);
}

TEST_F(LoadedConfigTest, AKeyboardHoldingSomethingElseThanWrittenFailsTheUpload) {
    // Aims at layer 2, index 6, the same place the test edits. The upload sends 0x070004 there and
    // 0x070005 is read back.
    rebuildApp(keepingWrongBinding(bus().hidApi(), 2, 6));
    loadFromKeyboard();
    const model::RuzedorConfig before = loaded().config();
    model::Keymap edited = loaded().keymap();
    edited.layerMap[2][6] = BehaviorRaw{6, 0, 0x070004, 0};
    logging::ScopedLogCapture log;

    const auto error = await([&] { loaded().uploadConfig(edited, std::nullopt); });

    // The mismatch shows up only when the keymap is read back, after the writes. Unlike a failed
    // verification, this error therefore does not mean that the keyboard was left untouched.
    EXPECT_EQ(errorKind(error), KeyboardErrorType::storageError);
    // The two-argument arg() fills both places in one pass, so text put in for %1 is not searched
    // for %2.
    EXPECT_EQ(errorDetail(error),
              QStringLiteral("layer(2), index(6): written %1, read %2")
                  .arg(BehaviorRaw{6, 0, 0x070004, 0}.toString(), BehaviorRaw{6, 0, 0x070005, 0}.toString()));
    EXPECT_TRUE(log.contains(Level::error, QStringLiteral("Not the same config!\nprevious: ")));
    EXPECT_EQ(loaded().config(), before);
}

TEST_F(LoadedConfigTest, AFileFromOtherFirmwareUploadsAndTakesTheKeyboardsIdentity) {
    loadFromKeyboard();
    const model::FirmwareInfo keyboardFirmware = loaded().config().firmware;
    model::FirmwareInfo older = keyboardFirmware;
    // Has to differ from the virtual keyboard's versions, or the upload would find no difference
    // in identity to log.
    older.appVersionLeft = older.appVersionRight = 0x010000;
    const QString file = tempPath(QStringLiteral("older.config"));
    ASSERT_EQ(await([&] { loaded().saveConfigToFile(loaded().config().withFirmware(older), file); }),
              nullptr);
    ASSERT_EQ(await([&] { loaded().loadConfigFromFile(file); }), nullptr);
    // Loading the file takes over its firmware information too. Until the upload, loaded()
    // therefore names the older firmware although the keyboard has another.
    ASSERT_EQ(loaded().config().firmware, older);
    const model::Keymap edited = withEditedLayer2(loaded().keymap());
    logging::ScopedLogCapture log;

    // Succeeds although the read back differs from what was held before. A wrong binding fails an
    // upload with storageError, while a difference in firmware alone is only logged.
    EXPECT_EQ(await([&] { loaded().uploadConfig(edited, loaded().deviceConfig()); }), nullptr);

    // The identity differs from the file's, which is logged; what was written was stored.
    EXPECT_TRUE(log.contains(Level::error, QStringLiteral("Not the same config!")));
    EXPECT_EQ(loaded().config().firmware, keyboardFirmware);
    EXPECT_EQ(loaded().keymap(), edited);
}

TEST_F(LoadedConfigTest, FactoryResetsRestoreTheirPartAndReload) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop body drive all three resets. The two flags tell which
        // part should return to factory values and which should keep the upload.
        void (LoadedConfig::*reset)();
        bool keymapReset;
        bool deviceReset;
    };
    const Case cases[] = {
        {"keymap", &LoadedConfig::factoryResetKeymap, true, false},
        {"device", &LoadedConfig::factoryResetDeviceConfig, false, true},
        {"all", &LoadedConfig::factoryResetAll, true, true},
    };
    const model::DeviceConfig factoryDevice{10000, 600000, true};
    // The rounds share one keyboard, so each begins with what the last one left: after "keymap"
    // the device settings are still 45000, 1200000, false. Uploading both parts anew makes each
    // differ from the factory values before the reset, so a reset that does too much or too little
    // is noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadFromKeyboard();
        const model::Keymap edited = withEditedLayer2(loaded().keymap());
        const model::DeviceConfig device{45000, 1200000, false};
        ASSERT_EQ(await([&] { loaded().uploadConfig(edited, device); }), nullptr);

        logging::ScopedLogCapture log;
        // The outer parentheses are needed because a call binds tighter than the .* operator.
        EXPECT_EQ(await([&] { (loaded().*c.reset)(); }), nullptr);

        EXPECT_TRUE(log.contains(Level::info, QStringLiteral("Reload.")));
        EXPECT_EQ(keyboard().storedKeymap(), c.keymapReset ? vk::factoryKeymap() : edited);
        EXPECT_EQ(keyboard().deviceConfig(), c.deviceReset ? factoryDevice : device);
        // The expected values were checked on the keyboard above. Comparing loaded() with the
        // keyboard shows that the reload brought them into the application.
        EXPECT_EQ(loaded().keymap(), keyboard().storedKeymap());
        EXPECT_EQ(loaded().deviceConfig(), keyboard().deviceConfig());
    }
}

// A keyboard the tool could not load is rescued by a reset: it needs only the keyboard's identity.
TEST_F(LoadedConfigTest, AResetNeedsNoLoadedConfiguration) {
    loadFromKeyboard();
    // Without an edit the keyboard would already hold the factory keymap, and the reset would
    // prove nothing.
    const model::Keymap edited = withEditedLayer2(loaded().keymap());
    ASSERT_EQ(await([&] { loaded().uploadConfig(edited, std::nullopt); }), nullptr);
    // Same bus, so the keyboard keeps its edited keymap while the application forgets its
    // configuration.
    rebuildApp(bus().hidApi());
    ASSERT_FALSE(loaded().isLoaded());

    EXPECT_EQ(await([&] { loaded().factoryResetKeymap(); }), nullptr);

    EXPECT_EQ(keyboard().storedKeymap(), vk::factoryKeymap());
    EXPECT_TRUE(loaded().isLoaded());
    EXPECT_EQ(loaded().keymap(), vk::factoryKeymap());
}

// What the keyboard holds beyond the tool's ranges loads as it is, is reported, and is fitted
// only on its way back to the keyboard.
TEST_F(LoadedConfigTest, ValuesOutsideTheToolsRangesLoadAsTheyAreAndAreFittedOnUpload) {
    // One value lies above its range and one below: the tap time 20000 is to become 10000, the
    // idle time 4000 is to become 5000.
    vk::KeyboardState state = vk::factoryState();
    state.keymap.macroMap[0].config.defaultTapMs = 20000;
    state.deviceConfig.idleTime = 4000;
    auto held = std::make_shared<vk::VirtualKeyboard>(state);
    // Lives only as long as this test, so the application has to leave it before the end.
    vk::VirtualHidBus heldBus(held);
    rebuildApp(heldBus.hidApi());
    loadFromKeyboard();

    EXPECT_EQ(loaded().keymap(), state.keymap);
    EXPECT_EQ(loaded().deviceConfig(), state.deviceConfig);
    using Part = model::RepairPlace::Part;
    // Each entry gives the place, the value held, the value it will be fitted to and the reason.
    // The order counts in this comparison, macro before idle time.
    EXPECT_EQ(loaded().repairs(), (model::ConfigRepairs{
                                      {{Part::macroTapTime, 0, 0},
                                       QStringLiteral("20000"),
                                       QStringLiteral("10000"),
                                       model::RepairReason::timeOutOfRange},
                                      {{Part::idleTime, 0, 0},
                                       QStringLiteral("4000"),
                                       QStringLiteral("5000"),
                                       model::RepairReason::timeOutOfRange},
                                  }));

    // Passes on the loaded values unchanged, so the fitting happens inside the upload.
    EXPECT_EQ(await([&] { loaded().uploadConfig(loaded().keymap(), loaded().deviceConfig()); }), nullptr);

    EXPECT_EQ(held->storedKeymap().macroMap.at(0).config.defaultTapMs, 10000);
    EXPECT_EQ(held->deviceConfig().idleTime, 5000);
    EXPECT_EQ(loaded().repairs(), model::ConfigRepairs{});
    // The backup made before the upload holds what the keyboard held.
    const QStringList backups = QDir(backupFolder()).entryList({QStringLiteral("*.config")}, QDir::Files);
    // Exactly one, for the single upload of this test. The assertion also protects front() below
    // from an empty list.
    ASSERT_EQ(backups.size(), 1);
    QFile backup(QDir(backupFolder()).filePath(backups.front()));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(decodeConfigFile(backup.readAll()).config.keymap, state.keymap);
    // Moves the application back to the fixture's bus before heldBus is destroyed, so that it is
    // not left using a bus that is gone.
    rebuildApp(bus().hidApi());
}

TEST_F(LoadedConfigTest, ClosingDuringAnOperationFinishesItsTrafficAndDropsTheOutcome) {
    bool ended = false;
    // Without a context object the lambda runs directly in the thread that emits the signal.
    QObject::connect(&loaded(), &LoadedConfig::operationFinished, [&] { ended = true; });
    // Not wrapped in await(), which would wait for the end. The rebuild below has to meet the load
    // while it may still be running.
    loaded().loadConfigAll();
    rebuildApp(bus().hidApi());
    // Gives an outcome already queued for this thread the chance to arrive. Without this, ended
    // could be false only because no event had been handled.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended);
    EXPECT_EQ(bus().openHandleCount(), 0);
    EXPECT_FALSE(loaded().isLoaded());
}

TEST_F(LoadedConfigTest, AFailedLoadKeepsTheLoadedConfiguration) {
    loadFromKeyboard();
    const model::RuzedorConfig before = loaded().config();
    vk::Faults faults;
    faults.noKeyboard = true;
    keyboard().setFaults(faults);

    // One entry for each signal, so comparing with a single true checks both that the operation
    // ended once and that it did so on the UI thread.
    std::vector<bool> endsOnUiThread;
    QObject::connect(&loaded(), &LoadedConfig::operationFinished, &loaded(),
                     [&] { endsOnUiThread.push_back(QThread::currentThread() == qApp->thread()); });

    const auto error = await([&] { loaded().loadConfigAll(); });
    // Lets a second operationFinished arrive if one is queued, which would make the list too long.
    QCoreApplication::processEvents();

    EXPECT_EQ(errorKind(error), KeyboardErrorType::deviceNotFound);
    EXPECT_EQ(endsOnUiThread, std::vector<bool>{true});
    EXPECT_EQ(loaded().config(), before);
}

} // namespace
} // namespace ruzedor::config::testing
