/*
 * Drives keyboardIo against the virtual keyboard and checks both ends of an operation: the
 * commands that reached the bus and what the keyboard holds afterwards. Tests get their input from
 * editedConfig(), which reads the keyboard, changes the result and empties the bus record, so the
 * requests examined later come from the operation under test. Two parameterized suites cover
 * failure. One spoils the configuration before the call and expects no traffic; the other makes
 * the storage misbehave and expects an exception.
 */
#include "base/log.h"
#include "keyboard_link/operation_progress.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard_fixture.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace ruzedor::link {
namespace {

using namespace std::chrono_literals;
using model::KeyboardErrorType;
using testing::keyPresses;
using testing::RequestHead;

// Compared with the command byte of the recorded requests, so these must equal what the link puts
// in byte 0 of a report.
constexpr std::uint8_t setMacroConfig = 0x31, setMacro = 0x33, keymapSettingsSave = 0x11,
                       keymapSettingsDelete = 0x12, getKeymapSettingsStatus = 0x10, setDeviceConfig = 0x51;

class KeyboardWriteTest : public testing::VirtualKeyboardTest {
protected:
    // The keyboard's own configuration with macro 2 holding 13 bindings and other device settings.
    model::RuzedorConfig editedConfig() {
        // Starting from what the keyboard holds keeps the parts not edited below valid for this
        // keyboard.
        model::RuzedorConfig config = keyboardIo->readConfigAll();
        // Thirteen bindings need three chunks of at most six, the last one holding a single
        // record.
        config.keymap.macroMap[2] = config.keymap.macroMap[2].withBindings(keyPresses(13));
        config.keymap.layerMap[1][5] = keyPresses(3)[2];
        // All three values differ from the factory's 10000, 600000 and true, so stored settings
        // cannot be mistaken for factory ones.
        config.deviceConfig = model::DeviceConfig{30000, 1200000, false};
        // Drops the requests of the read above. Without this, counts and "nothing was sent" checks
        // would include them.
        bus->clearReceived();
        return config;
    }

    // Keeps the sending order, because erase_if preserves the order of what remains; tests compare
    // the result as a sequence. An empty result means none of the given commands was sent.
    std::vector<RequestHead> headsOf(std::initializer_list<std::uint8_t> ids) const {
        std::vector<RequestHead> heads = requestHeads();
        std::erase_if(heads, [&](const RequestHead& head) {
            return std::find(ids.begin(), ids.end(), head.id) == ids.end();
        });
        return heads;
    }
};

TEST_F(KeyboardWriteTest, MacroOfThirteenBindingsGoesOutAsCountThirteenAndChunksAtOffsets0_6_12) {
    const model::RuzedorConfig config = editedConfig();
    keyboardIo->writeKeymap(config);

    std::vector<RequestHead> macro2;
    // Both commands carry the macro index in byte 1, so the filter below leaves out the other
    // macros that writeKeymap() sends.
    for (const RequestHead& head : headsOf({setMacroConfig, setMacro})) {
        if (head.byte1 == 2) {
            macro2.push_back(head);
        }
    }
    // The fourth byte differs in meaning: for setMacroConfig it is the high byte of the tap time,
    // 1 for 300 ms (0x012C), while for setMacro it is the number of records.
    const auto tapHigh = std::uint8_t(config.keymap.macroMap.at(2).config.defaultTapMs >> 8);
    EXPECT_EQ(macro2, (std::vector<RequestHead>{{setMacroConfig, 2, 13, tapHigh},
                                                {setMacro, 2, 0, 6},
                                                {setMacro, 2, 6, 6},
                                                {setMacro, 2, 12, 1}}));
    EXPECT_EQ(keyboard->storedKeymap(), config.keymap);
    expectKeyboardFree();
}

TEST_F(KeyboardWriteTest, WriteAllStoresKeymapAndDeviceSettingsAndReportsFreeSpace) {
    const model::RuzedorConfig config = editedConfig();
    // Opened after editedConfig(), so log lines from its read stay out of the capture.
    logging::ScopedLogCapture log;
    std::vector<ProgressReport> reports;
    // The plan is computed from the configuration before anything is sent; the callback keeps each
    // report so that the last one can be compared with that plan.
    OperationProgress progress([&](const ProgressReport& report) { reports.push_back(report); },
                               KeyboardConfigIo::plannedWriteConfigAll(config));
    keyboardIo->writeConfigAll(config, &progress);

    EXPECT_EQ(keyboard->storedKeymap(), config.keymap);
    EXPECT_EQ(keyboard->deviceConfig(), config.deviceConfig);
    EXPECT_TRUE(log.contains(logging::Level::info, QStringLiteral("Finished, and save to storage.")));
    EXPECT_TRUE(log.contains(logging::Level::info, QStringLiteral("Setting is ")));
    // Every command but the storage wait's status queries is planned and counted.
    const std::vector<RequestHead> sentHeads = requestHeads();
    // How many status queries the wait takes depends on the keyboard's answers, so a plan made
    // beforehand cannot include them. They are subtracted from the commands sent.
    const auto statusQueries = std::count_if(sentHeads.begin(), sentHeads.end(), [](const RequestHead& h) {
        return h.id == getKeymapSettingsStatus;
    });
    const auto counted = static_cast<int>(sentHeads.size() - static_cast<std::size_t>(statusQueries));
    EXPECT_EQ(KeyboardConfigIo::plannedWriteConfigAll(config), counted);
    EXPECT_EQ(reports.back().done, counted);
    EXPECT_EQ(reports.back().planned, counted);
    EXPECT_TRUE(progress.keyboardChanged());
    // Storage saves after writing everything; the device settings follow it.
    const std::vector<RequestHead> heads = requestHeads();
    const auto save = std::find_if(heads.begin(), heads.end(),
                                   [](const RequestHead& h) { return h.id == keymapSettingsSave; });
    const auto device = std::find_if(heads.begin(), heads.end(),
                                     [](const RequestHead& h) { return h.id == setDeviceConfig; });
    // Iterators into one vector compare by position. If no save was sent, save is end(), which is
    // not less than any position, and the check fails as well.
    EXPECT_LT(save, device);
    expectKeyboardFree();
}

// A configuration refused before writing: nothing is sent, no connection is opened.
struct PreCheckCase {
    // Becomes part of the GoogleTest name through the lambda at the end of the instantiation, so
    // it must be unique in the suite and free of spaces.
    std::string name;
    // Makes one change to a configuration that is otherwise usable, so a refusal can be traced to
    // that change.
    std::function<void(model::RuzedorConfig&)> spoil;
    std::function<void(const KeyboardConfigIo&, const model::RuzedorConfig&)> operation;
    KeyboardErrorType kind;
};

// The fixture already brings in GoogleTest's Test class, so only the parameter interface is added.
// The leading :: is needed because plain testing means ruzedor::link::testing here.
class PreCheckFailureTest : public KeyboardWriteTest, public ::testing::WithParamInterface<PreCheckCase> {};

TEST_P(PreCheckFailureTest, SendsNothingAndOpensNothing) {
    model::RuzedorConfig config = editedConfig();
    GetParam().spoil(config);
    const model::KeyboardException failure = failureOf([&] { GetParam().operation(*keyboardIo, config); });
    EXPECT_EQ(failure.kind(), GetParam().kind);
    // Meaningful only because editedConfig() cleared the record after its own read.
    EXPECT_TRUE(bus->received().empty());
    expectKeyboardFree();
}

// Each case pairs damage with an operation that depends on the damaged part: a layer one key
// short, an idle time of 4999, and product code -1, which an empty FirmwareInfo also holds.
INSTANTIATE_TEST_SUITE_P(
    Refused, PreCheckFailureTest,
    ::testing::Values(
        PreCheckCase{"shortLayer", [](model::RuzedorConfig& c) { c.keymap.layerMap[0].pop_back(); },
                     [](const KeyboardConfigIo& r, const model::RuzedorConfig& c) { r.writeKeymap(c); },
                     KeyboardErrorType::keymapError},
        PreCheckCase{"idleTimeTooShort", [](model::RuzedorConfig& c) { c.deviceConfig.idleTime = 4999; },
                     [](const KeyboardConfigIo& r, const model::RuzedorConfig& c) { r.writeDeviceConfig(c); },
                     KeyboardErrorType::deviceConfigError},
        PreCheckCase{"configFromNoKeyboard", [](model::RuzedorConfig& c) { c.firmware.productCode = -1; },
                     [](const KeyboardConfigIo& r, const model::RuzedorConfig& c) { r.deleteKeymap(c); },
                     KeyboardErrorType::unknownKeyboardModel}),
    [](const auto& info) { return info.param.name; });

TEST_F(KeyboardWriteTest, DeviceSettingsResetSendsTheFactoryValuesWithoutStorageCommand) {
    // The configuration passed in holds edited device settings, yet the factory values must go
    // out: the reset does not send the caller's values.
    keyboardIo->deleteDeviceConfig(editedConfig());
    const std::vector<vk::ReceivedReport> received = bus->received();
    const auto reset = std::find_if(received.begin(), received.end(), [](const vk::ReceivedReport& r) {
        return r.commandId == setDeviceConfig;
    });
    // Must be ASSERT, since reset is dereferenced below and end() may not be.
    ASSERT_NE(reset, received.end());
    // 10000 ms, 600000 ms, sleep enabled.
    EXPECT_EQ(std::vector<std::uint8_t>(reset->data.begin() + 1, reset->data.begin() + 11),
              (std::vector<std::uint8_t>{0, 0, 0, 0x27, 0x10, 0, 0x09, 0x27, 0xC0, 1}));
    EXPECT_TRUE(headsOf({keymapSettingsSave, keymapSettingsDelete, getKeymapSettingsStatus}).empty());
    EXPECT_EQ(keyboard->deviceConfig(), (model::DeviceConfig{10000, 600000, true}));
}

TEST_F(KeyboardWriteTest, KeymapResetDeletesAndWaitsForStorage) {
    // Moves the keyboard away from the factory keymap first; otherwise the final comparison would
    // hold even if the reset did nothing.
    keyboardIo->writeKeymap(editedConfig());
    // The second editedConfig() call clears the record before the reset starts, so the single
    // delete command counted below comes from deleteKeymap().
    keyboardIo->deleteKeymap(editedConfig());
    EXPECT_EQ(headsOf({keymapSettingsDelete}).size(), 1U);
    EXPECT_EQ(keyboard->storedKeymap(), vk::factoryKeymap());
}

// A store that never finishes, or fails, must not pass for success: the user would believe the
// keyboard holds settings it does not.
struct StorageCase {
    std::string name;
    std::function<void(vk::Faults&)> fault;
    std::function<void(const KeyboardConfigIo&, const model::RuzedorConfig&)> operation;
    KeyboardErrorType kind;
    // Only the beginning of the detail text is compared, so the wording after it can change
    // without breaking the test.
    QString detailStart;
};

class StorageFailureTest : public KeyboardWriteTest, public ::testing::WithParamInterface<StorageCase> {};

TEST_P(StorageFailureTest, FailsAfterTheWaitInsteadOfReportingSuccess) {
    const model::RuzedorConfig config = editedConfig();
    // Set after editedConfig(), so that its read runs without the fault.
    changeFaults(GetParam().fault);
    logging::ScopedLogCapture log;
    const auto before = clock->elapsed();
    const model::KeyboardException failure = failureOf([&] { GetParam().operation(*keyboardIo, config); });
    EXPECT_EQ(failure.kind(), GetParam().kind);
    EXPECT_TRUE(failure.detailText().startsWith(GetParam().detailStart))
        << failure.detailText().toStdString();
    expectKeyboardFree();
    // Only a store that stays busy runs through the whole wait: 50 queries and 50 pauses of 100
    // ms, 5000 ms in all. The save error cases set no number of queries.
    if (GetParam().kind == KeyboardErrorType::timeout) {
        EXPECT_EQ(headsOf({getKeymapSettingsStatus}).size(), 50U);
        EXPECT_EQ(clock->elapsed() - before, 50 * 100ms) << "50 pauses of 100 ms on the link's clock";
        EXPECT_TRUE(
            log.contains(logging::Level::warning, QStringLiteral("Storage busy status timeout occurred.")));
    }
}

const auto busyForever = [](vk::Faults& f) { f.storageBusyAnswers = vk::Faults::storageBusyForever; };
const auto saveError = [](vk::Faults& f) { f.saveError = true; };
const auto writeKeymap = [](const KeyboardConfigIo& r, const model::RuzedorConfig& c) { r.writeKeymap(c); };
const auto deleteAll = [](const KeyboardConfigIo& r, const model::RuzedorConfig& c) { r.deleteConfigAll(c); };
const QString notFinished = QStringLiteral("Storage did not finish");
// The user is told what to try, not the status record.
const QString reportedError =
    QStringLiteral("The keyboard could not keep the settings in its memory. Unplug");

// Crosses two faults with two operations. Writing and resetting must fail alike, with the same
// kind and the same opening text for the same fault.
INSTANTIATE_TEST_SUITE_P(
    Storage, StorageFailureTest,
    ::testing::Values(
        StorageCase{"writeStaysBusy", busyForever, writeKeymap, KeyboardErrorType::timeout, notFinished},
        StorageCase{"resetStaysBusy", busyForever, deleteAll, KeyboardErrorType::timeout, notFinished},
        StorageCase{"writeSaveError", saveError, writeKeymap, KeyboardErrorType::storageError, reportedError},
        StorageCase{"resetSaveError", saveError, deleteAll, KeyboardErrorType::storageError, reportedError}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace ruzedor::link
