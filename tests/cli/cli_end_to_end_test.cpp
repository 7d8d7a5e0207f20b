// Runs the built ruzedor-cli against virtual keyboards kept in state files.
#include "base/app_locale.h"
#include "cli/layer_grid.h"
#include "cli_process.h"
#include "config/files/config_file_json.h"
#include "config/files/config_file_version.h"
#include "model/behavior/behavior_codec.h"
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keyboard/online_status_text.h"
#include "model/keys/hid_key_table.h"
#include "model/keys/host_layout_tables.h"
#include "model/records/behavior_raw_json.h"
#include "preferences/preference_store.h"
#include "preferences/system_desktop_layout_probe.h"
#include "virtual_keyboard/command_set.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/state_file.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace ruzedor::cli {
namespace {

using testing::CliRun;

// Gives each test its own temporary folder, which holds the virtual keyboard's state file, the
// configuration files the test writes and the tool's backups and settings. Commands run one after
// another and share nothing but these files, so a test arranges the state file, runs the tool and
// reads the file again. GoogleTest builds a new fixture per test, so no keyboard state passes from
// one test to the next.
class CliEndToEndTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    std::filesystem::path keyboardFile() const { return path("keyboard.json").toStdString(); }

    // Runs the tool on the test's virtual keyboard.
    CliRun cli(QStringList arguments) const {
        // The second prepend lands in front of the first, so "status" becomes "--virtual-keyboard
        // FOLDER/keyboard.json status". The order of the two calls matters.
        arguments.prepend(path("keyboard.json"));
        arguments.prepend(QStringLiteral("--virtual-keyboard"));
        return runTool(arguments);
    }

    // Passes the arguments on unchanged, without naming a keyboard. cli() comes through here after
    // adding its option.
    CliRun runTool(const QStringList& arguments) const { return testing::runCli(dir_.path(), arguments); }

    QString backupFolder() const { return path("data/Ruzedor/ruzedor-tool/backups"); }
    // The backup files, oldest first.
    QStringList backups() const {
        // The sort is by file name, so "oldest first" rests on the names sorting in time order. A
        // folder that does not exist yet gives an empty list.
        QStringList names =
            QDir(backupFolder()).entryList({QStringLiteral("*.config")}, QDir::Files, QDir::Name);
        // entryList returns bare names; the loop turns them into full paths that configIn can
        // open.
        for (QString& name : names)
            name = QDir(backupFolder()).filePath(name);
        return names;
    }
    // Decodes in the test process and expects values as the file holds them: a tap time of 20000
    // ms comes back as 20000 here, although an upload of the same file writes 10000.
    static model::RuzedorConfig configIn(const QString& file) {
        QFile opened(file);
        EXPECT_TRUE(opened.open(QIODevice::ReadOnly)) << file.toStdString();
        return config::decodeConfigFile(opened.readAll()).config;
    }

    // Reads the file anew on each call, so a state taken before a command and one taken after it
    // are independent snapshots.
    vk::KeyboardState storedState() const { return vk::loadStateFile(keyboardFile()); }
    // Replaces the complete state, including the simulated faults, so it has to come before the
    // command that should see it.
    void setStoredState(const vk::KeyboardState& state) const { vk::saveStateFile(keyboardFile(), state); }

    // The downloaded file's JSON, to be changed and written back.
    nlohmann::ordered_json readJson(const char* name) const {
        // ordered_json keeps the members in file order, so a file written back differs in the
        // edited values and not in its arrangement.
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return nlohmann::ordered_json::parse(file.readAll().toStdString());
    }
    void writeJson(const char* name, const nlohmann::ordered_json& json) const {
        QFile file(path(name));
        // ASSERT_TRUE returns from this helper alone; the calling test records the failure and
        // carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(json.dump()));
    }

    // A keyboard whose keymap and settings differ from the factory's.
    void uploadChangedConfiguration() {
        // Saves what the keyboard holds at this moment, which is the factory configuration only if
        // nothing was changed before. Both factory.config and changed.config stay in the folder,
        // and several tests upload or compare them later.
        ASSERT_EQ(cli({QStringLiteral("download"), path("factory.config")}).exitCode, 0);
        nlohmann::ordered_json json = readJson("factory.config");
        // The first key of layer 0 is Esc in the factory keymap; 0x070005 is the code the tool
        // labels B.
        json["config"]["keymap"]["layerMap"]["0"][0]["parameter1"] = 0x070005;
        json["config"]["deviceConfig"]["idleTime"] = 45000;
        writeJson("changed.config", json);
        // This upload makes a backup of its own, so a test that counts backups starts from one
        // rather than none.
        ASSERT_EQ(cli({QStringLiteral("upload"), path("changed.config")}).exitCode, 0);
    }

private:
    // Deletes the folder with its contents when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(CliEndToEndTest, DownloadThenUploadLeavesTheKeyboardAsItWas) {
    // Starting from changed values gives the test its force: on a factory keyboard, an upload that
    // merely wrote factory values would pass as well.
    uploadChangedConfiguration();
    const vk::KeyboardState before = storedState();

    const CliRun download = cli({QStringLiteral("download"), path("backup.config")});
    const CliRun upload = cli({QStringLiteral("upload"), path("backup.config")});

    EXPECT_EQ(download.exitCode, 0) << download.err.toStdString();
    EXPECT_EQ(upload.exitCode, 0) << upload.err.toStdString();
    EXPECT_EQ(upload.out, QStringLiteral("Success!\n"));
    const vk::KeyboardState after = storedState();
    EXPECT_EQ(after.keymap, before.keymap);
    EXPECT_EQ(after.deviceConfig, before.deviceConfig);
    // Checks against a literal, because comparing before with after alone would also hold if the
    // changed key had never reached the keyboard.
    EXPECT_EQ(after.keymap.layerMap.at(0)[0].parameter1, 0x070005u);
}

TEST_F(CliEndToEndTest, AFileThatFailsVerificationSendsNothing) {
    ASSERT_EQ(cli({QStringLiteral("download"), path("factory.config")}).exitCode, 0);
    nlohmann::ordered_json json = readJson("factory.config");
    // A changed key that would show on the keyboard if anything were written, and a macro whose
    // step count disagrees with its steps.
    json["config"]["keymap"]["layerMap"]["0"][0]["parameter1"] = 0x070005;
    // The steps themselves stay as they were, so count and steps disagree and the file is refused.
    // A count of 40 with 40 real steps is a different case: the next test shows it being shortened
    // and accepted.
    json["config"]["keymap"]["macroMap"]["0"]["config"]["bindingsCount"] = 40;
    writeJson("broken.config", json);
    const vk::KeyboardState before = storedState();

    const CliRun upload = cli({QStringLiteral("upload"), path("broken.config")});

    EXPECT_EQ(upload.exitCode, 1);
    EXPECT_EQ(upload.err, model::keyboardErrorMessage(model::KeyboardErrorType::keymapError) +
                              QStringLiteral("\nmacro(0) binding count error.\n"));
    // Compares the complete stored state, so the valid key change in the same file must not have
    // been sent ahead of the refusal.
    EXPECT_EQ(storedState(), before);
}

// The file of the report: four keys that cannot work and a macro longer than a macro may be.
// Each repair is one line on standard error; the upload goes on as before.
TEST_F(CliEndToEndTest, OpeningAFileReportsEveryRepairOnStandardError) {
    ASSERT_EQ(cli({QStringLiteral("download"), path("factory.config")}).exitCode, 0);
    nlohmann::ordered_json json = readJson("factory.config");
    auto& layers = json["config"]["keymap"]["layerMap"];
    // Layers run from 0 to 7, so a key that switches to layer 12 has no target.
    layers["0"][3] = model::toJson(model::toRaw(model::MomentaryLayerBehavior{12}));
    layers["1"][7] = model::toJson(model::toRaw(model::MacroBehavior{42}));
    layers["2"][0] =
        model::toJson(model::toRaw(model::BluetoothBehavior{model::BluetoothCommand::select, 9}));
    layers["3"][5] = model::toJson(model::BehaviorRaw{6, 0, 0x070000, 0});
    auto& macro = json["config"]["keymap"]["macroMap"]["2"];
    // The count is raised together with the steps below. Were it left at its old value, the file
    // would fail the count check instead of being repaired.
    macro["config"]["bindingsCount"] = 40;
    macro["bindings"] = nlohmann::ordered_json::array();
    for (int step = 0; step < 40; ++step)
        macro["bindings"].push_back(model::toJson(model::BehaviorRaw{6, 0, 0x070004, 0}));
    writeJson("faulty.config", json);

    const CliRun upload = cli({QStringLiteral("upload"), path("faulty.config")});

    EXPECT_EQ(upload.exitCode, 0) << upload.err.toStdString();
    // Each message ends in a newline, and without SkipEmptyParts the last one would add an empty
    // sixth entry.
    const QStringList lines = upload.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An assertion rather than an expectation, since the lines are indexed below. The order is
    // also fixed: the four keys by layer, then the macro.
    ASSERT_EQ(lines.size(), 5) << upload.err.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("layer 0, key 3: mo 12 → Undefined: the layer does not exist"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("layer 1, key 7"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("→ Undefined: the macro does not exist")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("→ Undefined: the Bluetooth profile does not exist")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("→ Undefined: the key code is unknown")));
    EXPECT_EQ(lines[4], QStringLiteral("macro 2, number of steps: 40 → 32: a macro holds at most 32 steps"));
    const vk::KeyboardState after = storedState();
    EXPECT_EQ(after.keymap.layerMap.at(0)[3], model::undefinedBehaviorRaw);
    // Steps and count must both come down to 32; shortening just one of them would leave the
    // mismatch that verification refuses.
    EXPECT_EQ(after.keymap.macroMap.at(2).bindings.size(), 32u);
    EXPECT_EQ(after.keymap.macroMap.at(2).config.bindingsCount, 32);
}

// A keyboard may hold macro times up to 65535 ms: it downloads (and backs up) as it is, with a
// warning for each value; uploading the file writes the times clamped into the tool's range.
TEST_F(CliEndToEndTest, TimesTheToolDoesNotWriteDownloadAsTheyAreAndUploadClamped) {
    // Two different macros and two different fields, so that each warning can be matched to its
    // own value. Both lie above the tool's limit of 10000 ms, and 65535 is the largest value 16
    // bits can hold.
    vk::KeyboardState state = vk::factoryState();
    state.keymap.macroMap[0].config.defaultTapMs = 20000;
    state.keymap.macroMap[3].config.defaultWaitMs = 65535;
    setStoredState(state);

    const CliRun download = cli({QStringLiteral("download"), path("held.config")});

    EXPECT_EQ(download.exitCode, 0) << download.err.toStdString();
    EXPECT_EQ(download.err,
              QStringLiteral("macro 0, tap time: 20000 ms → 10000 ms: the time is out of range\n"
                             "macro 3, wait time: 65535 ms → 10000 ms: the time is out of range\n"));
    // The saved file must still hold 20000 and 65535. The warnings on download announce a change
    // that has not been made yet.
    EXPECT_EQ(configIn(path("held.config")).keymap, state.keymap);

    const CliRun upload = cli({QStringLiteral("upload"), path("held.config")});

    EXPECT_EQ(upload.exitCode, 0) << upload.err.toStdString();
    // Upload reads the same two values from the file and prints the same two lines, but this time
    // the clamped times are what reaches the keyboard.
    EXPECT_EQ(upload.err, download.err);
    EXPECT_EQ(storedState().keymap.macroMap.at(0).config.defaultTapMs, 10000);
    EXPECT_EQ(storedState().keymap.macroMap.at(3).config.defaultWaitMs, 10000);
}

// The reset reads no configuration before it deletes, so it rescues a keyboard whatever it holds.
TEST_F(CliEndToEndTest, AResetNeedsOnlyTheKeyboardsIdentity) {
    // Holds an out-of-range time and a changed key: the first is something the tool would complain
    // about when reading, the second makes the reset visible in the keymap.
    vk::KeyboardState state = vk::factoryState();
    state.keymap.macroMap[0].config.defaultTapMs = 20000;
    state.keymap.layerMap[0][0] = model::BehaviorRaw{6, 0, 0x070005, 0};
    setStoredState(state);

    // A reset normally reads the configuration for a backup first. With --no-backup that read
    // falls away, which leaves the identity as the only thing needed.
    const CliRun reset =
        cli({QStringLiteral("--no-backup"), QStringLiteral("reset"), QStringLiteral("keymap")});

    EXPECT_EQ(reset.exitCode, 0) << reset.err.toStdString();
    EXPECT_EQ(storedState().keymap, vk::factoryKeymap());
}

TEST_F(CliEndToEndTest, AFileFromANewerToolIsRefusedWithTheVersionMessage) {
    ASSERT_EQ(cli({QStringLiteral("download"), path("factory.config")}).exitCode, 0);
    nlohmann::ordered_json json = readJson("factory.config");
    json["toolVersion"] = "99.0.0";
    writeJson("newer.config", json);

    const CliRun upload = cli({QStringLiteral("upload"), path("newer.config")});
    const CliRun show = cli({QStringLiteral("show"), QStringLiteral("--file"), path("newer.config")});

    // Both commands open the file through the same check, so they must fail alike; show is
    // included because it needs no keyboard to fail here.
    for (const CliRun& run : {upload, show}) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("Unsupported file version.\nPlease update the tool to the latest "
                                          "version.\nunexpected version: 99.0.0.\n"));
    }
}

TEST_F(CliEndToEndTest, UnreadableFilesAreRefusedWithTheFormatMessage) {
    // Only the end of the detail is fixed, because the text before it comes from the parser or
    // contains the folder's path.
    struct Case {
        const char* name;
        QByteArray bytes;
        QString errEnd;
    };
    // The brackets are balanced, so the first file is valid JSON and fails on its depth of 20000
    // against a limit of 32. In the second, 1e400 is well-formed but beyond the largest double,
    // about 1.8e308.
    const Case cases[] = {
        {"nested.config", QByteArray(20000, '[') + QByteArray(20000, ']'),
         QStringLiteral("nested.config nests arrays and objects deeper than 32 levels\n")},
        {"overflow.config",
         QByteArrayLiteral(R"({"toolVersion":"1.0.0","config":{"deviceConfig":{"idleTime":1e400}}})"),
         QStringLiteral("number overflow parsing '1e400'\n")},
    };
    const QString formatMessage = model::keyboardErrorMessage(model::KeyboardErrorType::jsonParseError);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Writes the buffered bytes out before the tool opens the file; otherwise it could find
        // the file empty or cut short.
        file.close();

        const CliRun show = cli({QStringLiteral("show"), QStringLiteral("--file"), path(c.name)});

        EXPECT_EQ(show.exitCode, 1);
        EXPECT_TRUE(show.err.startsWith(formatMessage + QLatin1Char('\n'))) << show.err.toStdString();
        EXPECT_TRUE(show.err.endsWith(c.errEnd)) << show.err.toStdString();
    }
}

TEST_F(CliEndToEndTest, ResetsRestoreTheFactoryValuesOfTheirPart) {
    // The two flags say which part the reset should restore. The other part is expected to keep
    // its changed value, so a reset that does too much fails as well.
    struct Case {
        const char* target;
        bool keymapReset;
        bool deviceReset;
    };
    const Case cases[] = {{"keymap", true, false}, {"device", false, true}, {"all", true, true}};
    // Idle time 10000 and sleep time 600000, in the order of the structure's members.
    const model::DeviceConfig factoryDevice{10000, 600000, true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Needed in every round, since the previous reset undid part of the change. After "keymap"
        // the first key is Esc again while the idle time is still 45000; this call makes both
        // parts differ from the factory again.
        uploadChangedConfiguration();
        // Taken after the upload and before the reset, as the reference for the part that must
        // survive.
        const vk::KeyboardState changed = storedState();

        const CliRun reset = cli({QStringLiteral("reset"), QString::fromUtf8(c.target)});

        EXPECT_EQ(reset.exitCode, 0) << reset.err.toStdString();
        const vk::KeyboardState after = storedState();
        // For "device" this expects the changed keymap to remain; for "keymap" and "all" it
        // expects the factory keymap.
        EXPECT_EQ(after.keymap, c.keymapReset ? vk::factoryKeymap() : changed.keymap);
        EXPECT_EQ(after.deviceConfig, c.deviceReset ? factoryDevice : changed.deviceConfig);
    }
}

// A keyboard answer that does not match its request fails the download: no backup of blanks.
TEST_F(CliEndToEndTest, DownloadWithARefusedAnswerFailsAndWritesNoFile) {
    // Names the command whose answer is falsified, the byte of the answer that is wrong, and how
    // the reported detail begins.
    struct Case {
        const char* command;
        vk::EchoField field;
        const char* detailStart;
    };
    // The falsified byte is one higher than the right one: offset 0 becomes 1, count 1 becomes 2,
    // and command id 80 becomes 81.
    const Case cases[] = {
        {"getLayer", vk::EchoField::offset, "CommandId.getLayer: byte 2 (offset) is 1, expected 0; "},
        {"getMacroConfig", vk::EchoField::index,
         "CommandId.getMacroConfig: byte 1 (index) is 1, expected 0; "},
        {"getMacro", vk::EchoField::count, "CommandId.getMacro: byte 3 (count) is 2, expected 1; "},
        {"getDeviceConfig", vk::EchoField::commandId,
         "CommandId.getDeviceConfig: byte 0 (command id) is 81, expected 80; "},
    };
    // The state is built once and reused; each round overwrites the single wrongEcho fault, so
    // faults do not pile up. Macro 0 gets exactly one step, which is why the getMacro row expects
    // a count of 1.
    vk::KeyboardState state = vk::factoryState();
    // A macro with a binding to be read.
    state.keymap.macroMap[0] = state.keymap.macroMap[0].withBindings({model::BehaviorRaw{6, 0, 0x070004, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        state.faults.wrongEcho = vk::WrongEcho{*vk::commandSelectorFromName(c.command), c.field};
        setStoredState(state);

        const CliRun download = cli({QStringLiteral("download"), path("a.config")});

        EXPECT_EQ(download.exitCode, 1);
        EXPECT_TRUE(download.out.isEmpty()) << download.out.toStdString();
        const QString message = model::keyboardErrorMessage(model::KeyboardErrorType::rejectedResponse);
        // The detail goes on after the semicolon, so the check stops there.
        EXPECT_TRUE(download.err.startsWith(message + QLatin1Char('\n') + QString::fromUtf8(c.detailStart)))
            << download.err.toStdString();
        // The answers are checked before the file is written, so a failed download must not leave
        // a partial file that looks like a backup.
        EXPECT_FALSE(QFile::exists(path("a.config")));
    }
}

// A backup saves what the keyboard holds, even settings the keyboard should not have been given;
// opening the file repairs them as it always does.
TEST_F(CliEndToEndTest, ABackupKeepsOutOfRangeSettingsAndOpeningTheFileRepairsThem) {
    vk::KeyboardState state = vk::factoryState();
    // 500 below the lower limit of 5000, and in the next line one above the upper limit of
    // 7200000, so both directions of the repair are covered.
    state.deviceConfig.idleTime = 4500;
    state.deviceConfig.sleepTime = 7200001;
    setStoredState(state);

    const CliRun download =
        cli({QStringLiteral("--verbose"), QStringLiteral("download"), path("backup.config")});

    EXPECT_EQ(download.exitCode, 0) << download.err.toStdString();
    // Searches within the output, because verbose mode may log other lines around this one.
    EXPECT_TRUE(download.err.contains(QStringLiteral("Level.warning: Saving values out of range as they are; "
                                                     "opening the file repairs them: idle time(4500) is less "
                                                     "than 5000\n")))
        << download.err.toStdString();
    // Copies the member out. A reference would dangle, since the JSON object returned by readJson
    // is destroyed at the end of this statement.
    const nlohmann::ordered_json saved = readJson("backup.config")["config"]["deviceConfig"];
    EXPECT_EQ(saved["idleTime"], 4500);
    EXPECT_EQ(saved["sleepTime"], 7200001);

    const CliRun upload = cli({QStringLiteral("upload"), path("backup.config")});

    EXPECT_EQ(upload.exitCode, 0) << upload.err.toStdString();
    // Each value moves to the limit it crossed: 4500 to 5000 and 7200001 to 7200000. The extra
    // parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(storedState().deviceConfig, (model::DeviceConfig{5000, 7200000, true}));
}

TEST_F(CliEndToEndTest, StatusShowsBothUnitsAndTheRightUnitWarning) {
    vk::KeyboardState state = vk::factoryState();
    state.faults.rightUnitAbsent = true;
    setStoredState(state);

    const CliRun status = cli({QStringLiteral("status")});

    // A missing right unit is a warning and not a failure, so scripts still see status 0.
    EXPECT_EQ(status.exitCode, 0);
    EXPECT_TRUE(
        status.out.contains(QStringLiteral("The firmware version of the right unit is xx.xx.xx .\n")));
    // Unknown values keep their place with a filler, xx.xx.xx for the version and --% for the
    // battery, instead of the line being dropped.
    EXPECT_TRUE(status.out.contains(QStringLiteral("R  --%\n")));
    EXPECT_TRUE(status.out.endsWith(QStringLiteral("The right unit is not connected.\n")));
}

TEST_F(CliEndToEndTest, ExitStatusesAndMessagesOfFailures) {
    vk::KeyboardState unplugged = vk::factoryState();
    unplugged.faults.noKeyboard = true;
    // An empty keyboard means that the case runs on a factory keyboard. Status 1 stands for a
    // command that was understood but failed, and 2 for a command line that could not be carried
    // out as written.
    struct Case {
        const char* name;
        std::optional<vk::KeyboardState> keyboard;
        QStringList arguments;
        int exitCode;
        QString err;
    };
    const QString notFound =
        QStringLiteral("Failed to read the keyboard.\nPlease connect the USB cable to the left unit.\n");
    const Case cases[] = {
        {"no keyboard for status", unplugged, {QStringLiteral("status")}, 1, notFound},
        {"no keyboard for download",
         unplugged,
         {QStringLiteral("download"), QStringLiteral("x.config")},
         1,
         notFound},
        // A reset is a write, with a backup read first: it says it found nothing to write to.
        {"no keyboard for reset",
         unplugged,
         {QStringLiteral("reset"), QStringLiteral("all")},
         1,
         QStringLiteral(
             "Failed to write to the keyboard.\nPlease connect the USB cable to the left unit.\n")},
        {"unknown command",
         std::nullopt,
         {QStringLiteral("frobnicate")},
         2,
         QStringLiteral("Unknown command \"frobnicate\".\n")},
        {"missing file argument",
         std::nullopt,
         {QStringLiteral("upload")},
         2,
         QStringLiteral("Usage: ruzedor-cli [options] upload FILE\n")},
        {"unknown keyboard layout",
         std::nullopt,
         {QStringLiteral("show"), QStringLiteral("--layout"), QStringLiteral("klingon")},
         2,
         QStringLiteral("Unknown keyboard layout \"klingon\". Run ruzedor-cli layouts to list the names.\n")},
        {"layer that does not exist",
         std::nullopt,
         {QStringLiteral("show"), QStringLiteral("--layer=8")},
         2,
         QStringLiteral("There is no layer 8.\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is written for each case, including those that do not care about it. The first
        // three cases unplug the keyboard, and that fault would otherwise stay in the file for the
        // rest.
        if (c.keyboard)
            setStoredState(*c.keyboard);
        else
            setStoredState(vk::factoryState());
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Compares standard error as a whole, so an additional warning or a second message fails
        // the case too.
        EXPECT_EQ(run.err, c.err);
    }
}

// Provisioning several keyboards from a script: list them, then talk to each by path or serial.
TEST_F(CliEndToEndTest, ListNamesEachKeyboardAndDeviceTalksToTheOneNamed) {
    // Marks the first keyboard with a changed key. Without the mark, a reset that went to the
    // wrong keyboard could not be noticed.
    uploadChangedConfiguration();
    vk::KeyboardState twoKeyboards = storedState();
    twoKeyboards.faults.secondKeyboard = true;
    setStoredState(twoKeyboards);
    const QString versions = model::formatFirmwareVersion(twoKeyboards.firmware.appVersionLeft) + u'/' +
                             model::formatFirmwareVersion(twoKeyboards.firmware.appVersionRight);

    const CliRun list = cli({QStringLiteral("list")});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    // One line per keyboard with fields separated by tabs: path, serial number, model and the two
    // firmware versions. arg() fills both occurrences of %1, as the two keyboards report the same
    // versions.
    EXPECT_EQ(list.out, QStringLiteral("virtual:ruzedor-1:raw\tRZ-000001\tZORADAV_ID\t%1\n"
                                       "virtual:ruzedor-2:raw\tRZ-000002\tZORADAV_ID\t%1\n")
                            .arg(versions));

    // With two keyboards connected and none named, the tool must refuse rather than pick one.
    const CliRun unnamed = cli({QStringLiteral("download"), path("which.config")});
    EXPECT_EQ(unnamed.exitCode, 1);
    EXPECT_EQ(unnamed.err, model::keyboardErrorMessage(model::KeyboardErrorType::multipleDevices) + u'\n');

    // The second keyboard lives only in this run; resetting it leaves the first one as it was.
    const CliRun second = cli({QStringLiteral("--device"), QStringLiteral("virtual:ruzedor-2:raw"),
                               QStringLiteral("reset"), QStringLiteral("all")});
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    // The changed key is still there, so the reset of the second keyboard did not reach the first.
    EXPECT_EQ(storedState().keymap.layerMap.at(0)[0].parameter1, 0x070005u);

    // Names the keyboard by serial number this time, with the option after the command and joined
    // by an equals sign, where the previous call used the path before the command.
    const CliRun first =
        cli({QStringLiteral("reset"), QStringLiteral("all"), QStringLiteral("--device=RZ-000001")});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(storedState().keymap, vk::factoryState().keymap);

    // RZ-00000 is the beginning of both serial numbers, so this fails only if the name is compared
    // as a whole and not as a prefix.
    const CliRun missing =
        cli({QStringLiteral("--device"), QStringLiteral("RZ-00000"), QStringLiteral("status")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, model::keyboardErrorMessage(model::KeyboardErrorType::deviceNotFound) +
                               QStringLiteral("\nNo keyboard with the path or serial number \"RZ-00000\" is "
                                              "connected.\n"));
}

TEST_F(CliEndToEndTest, ListWithoutKeyboardsPrintsNothingAndSaysSo) {
    vk::KeyboardState unplugged = vk::factoryState();
    unplugged.faults.noKeyboard = true;
    setStoredState(unplugged);
    const CliRun list = cli({QStringLiteral("list")});
    // An empty list is a valid answer and gives status 0, whereas status on the same unplugged
    // keyboard gives 1. The notice goes to standard error, so a script reading standard output
    // sees no lines.
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.out, QString());
    EXPECT_EQ(list.err, QStringLiteral("No keyboard is connected.\n"));
}

TEST_F(CliEndToEndTest, MessagesFollowTheChosenLanguage) {
    vk::KeyboardState unplugged = vk::factoryState();
    unplugged.faults.noKeyboard = true;
    setStoredState(unplugged);
    // Kept for the comparison at the end of the loop, which must know the English wording.
    const QString english = i18n::textIn(i18n::AppLocale::en, "core.error.deviceNotFound");
    for (const char* tag : {"ja", "de", "fr", "es"}) {
        SCOPED_TRACE(tag);
        const auto locale = i18n::AppLocale::fromFileTag(QString::fromLatin1(tag));
        // Stops the test here because the locale is dereferenced below.
        ASSERT_TRUE(locale);
        const CliRun run =
            cli({QStringLiteral("--lang"), QString::fromLatin1(tag), QStringLiteral("status")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, i18n::textIn(*locale, "core.error.deviceNotFound") + QLatin1Char('\n'));
        // Guards against a translation that is merely the English text: the line above would
        // accept it, as both sides would come from the same table.
        EXPECT_NE(run.err, english + QLatin1Char('\n'));
    }
}

TEST_F(CliEndToEndTest, AMissingStateFileStartsAFactoryKeyboard) {
    // No state has been stored at this point, so the tool starts with a path to a file that does
    // not exist.
    const CliRun show = cli({QStringLiteral("show"), QStringLiteral("--layer"), QStringLiteral("0")});
    EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
    EXPECT_TRUE(show.out.startsWith(QStringLiteral("Layer 0\nEsc ")));
    EXPECT_EQ(storedState().keymap, vk::factoryKeymap());
}

TEST_F(CliEndToEndTest, HelpAndVersionNeedNoKeyboard) {
    // Uses runTool because cli() would add a virtual keyboard, and these options have to work with
    // none given.
    const CliRun help = runTool({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: ruzedor-cli")));

    const CliRun version = runTool({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("ruzedor-cli ") + config::toolVersionText() + QLatin1Char('\n'));
}

// Scripts read one JSON object: nothing before or after it.
nlohmann::json parsedJson(const CliRun& run) {
    // An expectation, because the ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    try {
        // parse() rejects text after the first complete value as well as before it, so a stray log
        // line on standard output ends in the handler below.
        return nlohmann::json::parse(run.out.toStdString());
    } catch (const nlohmann::json::exception& error) {
        ADD_FAILURE() << error.what() << "\n" << run.out.toStdString();
        // Gives the caller a null value after the failure has been recorded with the complete
        // output.
        return nullptr;
    }
}

TEST_F(CliEndToEndTest, StatusJsonGivesVersionsBatteriesAndWarningIdentifiers) {
    // Values that cannot be known are expected as JSON null, not as an empty string and not as a
    // missing member.
    const nlohmann::json none = nullptr;
    struct Case {
        const char* name;
        std::uint32_t rightVersion;
        bool rightUnitAbsent;
        nlohmann::json rightVersionText;
        nlohmann::json rightBattery;
        nlohmann::json warnings;
    };
    // Each part of a version takes one byte: 0x010203 reads 1.2.3 and 0x010300 reads 1.3.0. A
    // braced single string becomes an array with one element, so warnings is an array in all three
    // rows, empty in the first.
    const Case cases[] = {
        {"both units alike", 0x010203, false, "1.2.3", 85, nlohmann::json::array()},
        {"versions differ", 0x010300, false, "1.3.0", 85, {"firmwareVersionsDiffer"}},
        {"right unit absent", 0x010203, true, none, none, {"rightUnitNotConnected"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vk::KeyboardState state = vk::factoryState();
        // The left unit stays at 1.2.3 throughout, so the row's right version alone decides
        // whether the versions differ. The absent unit has the same version stored, yet it must be
        // reported as null with just the connection warning.
        state.firmware.appVersionLeft = 0x010203;
        state.firmware.appVersionRight = c.rightVersion;
        state.status.batteryLevelLeft = 90;
        state.status.batteryLevelRight = 85;
        state.faults.rightUnitAbsent = c.rightUnitAbsent;
        setStoredState(state);

        const nlohmann::json json = parsedJson(cli({QStringLiteral("status"), QStringLiteral("--json")}));

        EXPECT_EQ(json["model"], model::modelName(state.firmware.productCode).toStdString());
        EXPECT_EQ(json["productCode"], state.firmware.productCode);
        EXPECT_EQ(json["versions"]["tool"], config::toolVersionText().toStdString());
        EXPECT_EQ(json["versions"]["left"], "1.2.3");
        EXPECT_EQ(json["versions"]["right"], c.rightVersionText);
        EXPECT_EQ(json["batteries"]["left"], 90);
        EXPECT_EQ(json["batteries"]["right"], c.rightBattery);
        // Compares the complete array, so a warning too many fails as much as one missing.
        EXPECT_EQ(json["warnings"], c.warnings);
    }
}

TEST_F(CliEndToEndTest, ShowJsonListsEachLayersBindingsWithTheirGridLabels) {
    vk::KeyboardState state = vk::factoryState();
    // Puts B on one key of layer 1, giving the check at the end a binding whose fields are known.
    state.keymap.layerMap[1][5] = model::BehaviorRaw{6, 0, 0x070005, 0};
    setStoredState(state);

    const nlohmann::json all = parsedJson(cli({QStringLiteral("show"), QStringLiteral("--json")}));
    // Sets the options around the command in another order than the call above; both forms must be
    // accepted.
    const nlohmann::json one =
        parsedJson(cli({QStringLiteral("--json"), QStringLiteral("show"), QStringLiteral("--layer=1")}));

    ASSERT_EQ(all["layers"].size(), state.keymap.layerMap.size());
    for (const auto& [layer, bindings] : state.keymap.layerMap) {
        SCOPED_TRACE(layer);
        // JSON member names are strings, so layer 1 is found under "1". The reference stays valid
        // because the parsed object outlives the loop.
        const nlohmann::json& listed = all["layers"][std::to_string(layer)];
        // Has to stop the test on a difference, since reading a constant JSON array beyond its end
        // is undefined behaviour.
        ASSERT_EQ(listed.size(), bindings.size());
        for (std::size_t index = 0; index < bindings.size(); ++index) {
            EXPECT_EQ(listed[index]["index"], index);
            EXPECT_EQ(listed[index]["id"], bindings[index].id);
            EXPECT_EQ(listed[index]["parameter1"], bindings[index].parameter1);
            EXPECT_EQ(listed[index]["parameter2"], bindings[index].parameter2);
        }
    }
    // The first key of the factory keymap, as the text grid starts.
    EXPECT_EQ(all["layers"]["0"][0]["type"], "keyPress");
    EXPECT_EQ(all["layers"]["0"][0]["label"], "Esc");
    EXPECT_EQ(one["layers"].size(), 1u);
    // Choosing a layer may only leave the others out; what is listed for the chosen one must be
    // identical to the full listing.
    EXPECT_EQ(one["layers"]["1"], all["layers"]["1"]);
    // Compares the object as a whole, so a member that is added or renamed in the output shows up
    // here.
    EXPECT_EQ(one["layers"]["1"][5], (nlohmann::json{{"index", 5},
                                                     {"type", "keyPress"},
                                                     {"id", 6},
                                                     {"parameter1", 0x070005},
                                                     {"parameter2", 0},
                                                     {"label", "B"}}));
}

TEST_F(CliEndToEndTest, ShowAndDiffNameKeysAsTheHostKeyboardChosenInTheApplication) {
    using model::AppKeyboardLanguage;
    using model::AppKeyboardPlatform;
    const model::HidKeyTable& us = model::keyTableFor(AppKeyboardLanguage::us, AppKeyboardPlatform::windows);
    const model::HidKeyTable& jp = model::keyTableFor(AppKeyboardLanguage::jp, AppKeyboardPlatform::windows);
    // A key of the factory base layer that the two layouts name differently.
    const std::vector<model::BehaviorRaw> base = vk::factoryKeymap().layerMap.at(0);
    // Searches for the first key whose label differs between the layouts instead of fixing a
    // position, which keeps the test independent of the order of keys in the factory keymap.
    std::size_t index = 0;
    while (index < base.size() && gridLabel(base[index], us) == gridLabel(base[index], jp))
        ++index;
    // If no key differed, index would equal the size and the accesses below would read past the
    // end.
    ASSERT_LT(index, base.size());
    vk::KeyboardState state = vk::factoryState();
    // Places the same key on layer 1, where diffLine can compare it while layer 0 stays as it is
    // for shownLabel.
    state.keymap.layerMap[1][0] = base[index];
    setStoredState(state);
    const auto shownLabel = [&] {
        const nlohmann::json shown =
            parsedJson(cli({QStringLiteral("show"), QStringLiteral("--json"), QStringLiteral("--layer=0")}));
        return QString::fromStdString(shown["layers"]["0"][index]["label"].get<std::string>());
    };
    // Downloads the keymap, overwrites key 0 of layer 1 with its neighbour in the file and
    // compares the file with the keyboard. The keyboard is the second argument, so the printed
    // line ends in the label of the key it still holds, the one chosen above.
    const auto diffLine = [&] {
        EXPECT_EQ(cli({QStringLiteral("download"), path("now.config")}).exitCode, 0);
        nlohmann::ordered_json json = readJson("now.config");
        json["config"]["keymap"]["layerMap"]["1"][0] = json["config"]["keymap"]["layerMap"]["1"][1];
        writeJson("changed.config", json);
        const CliRun changed =
            cli({QStringLiteral("diff"), path("changed.config"), QStringLiteral("keyboard")});
        // Status 1 means that differences were found, which is the expected result here.
        EXPECT_EQ(changed.exitCode, 1) << changed.err.toStdString();
        return changed.out;
    };

    // Nothing stored: the application's start for a new user, from this computer's layout.
    const model::HidKeyTable& newUser = model::keyTableFor(
        preferences::settingsForNewUser(preferences::SystemDesktopLayoutProbe().currentLayout())
            .hostLayout());
    // Has to run before any layout is saved, since it checks the choice made without a settings
    // file.
    EXPECT_EQ(shownLabel(), gridLabel(base[index], newUser));
    EXPECT_TRUE(diffLine().trimmed().endsWith(QStringLiteral("\u2192 ") + gridLabel(base[index], newUser)));
    {
        // The inner block ends the life of the QSettings object, whose destructor writes pending
        // changes to disk. The tool runs in the next lines and would otherwise read the file
        // without them.
        QSettings store(path("config/Ruzedor/ruzedor-tool.conf"), QSettings::IniFormat);
        preferences::saveAppKeyboardSettings(store, {AppKeyboardLanguage::us, AppKeyboardPlatform::windows});
    }
    EXPECT_EQ(shownLabel(), gridLabel(base[index], us));
    EXPECT_TRUE(diffLine().trimmed().endsWith(QStringLiteral("\u2192 ") + gridLabel(base[index], us)));

    // --layout names the keys as another layout types them, whatever is stored.
    const model::HidKeyTable& german = model::keyTableFor(*model::hostLayoutFromName(QStringLiteral("de")));
    // Searches again because the key found for the Japanese layout need not differ in the German
    // one. The comparison is with the US table, the layout now stored, so a label equal to the
    // German one proves that the option won.
    std::size_t germanIndex = 0;
    while (germanIndex < base.size() &&
           gridLabel(base[germanIndex], us) == gridLabel(base[germanIndex], german))
        ++germanIndex;
    ASSERT_LT(germanIndex, base.size());
    const nlohmann::json shown =
        parsedJson(cli({QStringLiteral("show"), QStringLiteral("--json"), QStringLiteral("--layer=0"),
                        QStringLiteral("--layout=de")}));
    EXPECT_EQ(QString::fromStdString(shown["layers"]["0"][germanIndex]["label"].get<std::string>()),
              gridLabel(base[germanIndex], german));
}

TEST_F(CliEndToEndTest, LayoutsListsTheNamesLayoutTakes) {
    const CliRun layouts = cli({QStringLiteral("layouts")});
    EXPECT_EQ(layouts.exitCode, 0) << layouts.err.toStdString();
    // The newline in front ties the match to the start of a line, so a longer name that merely
    // ends in "de" does not count.
    EXPECT_TRUE(layouts.out.contains(QStringLiteral("\nde\tGerman\n"))) << layouts.out.toStdString();
    EXPECT_TRUE(layouts.out.contains(QStringLiteral("\nus(dvorak)\t")));
}

TEST_F(CliEndToEndTest, UploadAndResetEachLeaveOneBackupOfWhatTheKeyboardHeld) {
    uploadChangedConfiguration();
    const vk::KeyboardState changed = storedState();
    // Already contains the backup made by the upload in uploadChangedConfiguration.
    const QStringList before = backups();

    const CliRun upload = cli({QStringLiteral("upload"), path("factory.config")});

    ASSERT_EQ(upload.exitCode, 0) << upload.err.toStdString();
    // Removing the earlier files leaves those this upload added, without relying on where they
    // sort in the folder.
    QStringList added = backups();
    for (const QString& old : before)
        added.removeOne(old);
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added.front().contains(QStringLiteral("_before-upload"))) << added.front().toStdString();
    const model::RuzedorConfig saved = configIn(added.front());
    // The backup must hold the state from before the upload; a backup made too late would contain
    // the factory keymap.
    EXPECT_EQ(saved.keymap, changed.keymap);
    EXPECT_EQ(saved.deviceConfig, changed.deviceConfig);
    // Reference for the second backup: what the upload wrote is what the reset has to save before
    // it deletes anything.
    const vk::KeyboardState uploaded = storedState();

    const CliRun reset = cli({QStringLiteral("reset"), QStringLiteral("all")});

    ASSERT_EQ(reset.exitCode, 0) << reset.err.toStdString();
    const CliRun list = cli({QStringLiteral("backups")});
    ASSERT_EQ(list.exitCode, 0);
    const QStringList lines = list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One more for the upload and one for the reset. The list runs from newest to oldest, so its
    // first line, number 1, belongs to the reset.
    ASSERT_EQ(lines.size(), before.size() + 2);
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral(" 1  "))) << lines.front().toStdString();
    EXPECT_TRUE(lines.front().contains(QStringLiteral("  before reset  "))) << lines.front().toStdString();
    // Fields are separated by two spaces, and section -1 takes the last of them, the path of the
    // backup file.
    const QString newest = lines.front().section(QStringLiteral("  "), -1);
    EXPECT_EQ(configIn(newest).keymap, uploaded.keymap);
    EXPECT_EQ(configIn(newest).deviceConfig, uploaded.deviceConfig);
}

// Two keyboards of one model: each backup names the keyboard it was read from, and backups
// --device lists that keyboard's alone, under the numbers restore takes.
TEST_F(CliEndToEndTest, BackupsNameTheirKeyboardAndDeviceListsOneKeyboardsBackups) {
    // Runs while a single keyboard is connected, so its backup belongs to RZ-000001 and becomes
    // the oldest of the three.
    uploadChangedConfiguration();
    const vk::KeyboardState changed = storedState();
    vk::KeyboardState twoKeyboards = changed;
    twoKeyboards.faults.secondKeyboard = true;
    setStoredState(twoKeyboards);

    const CliRun toSecond = cli({QStringLiteral("--device"), QStringLiteral("RZ-000002"),
                                 QStringLiteral("upload"), path("changed.config")});
    const CliRun toFirst = cli({QStringLiteral("--device"), QStringLiteral("virtual:ruzedor-1:raw"),
                                QStringLiteral("upload"), path("factory.config")});

    ASSERT_EQ(toSecond.exitCode, 0) << toSecond.err.toStdString();
    ASSERT_EQ(toFirst.exitCode, 0) << toFirst.err.toStdString();
    const CliRun all = cli({QStringLiteral("backups")});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    const QStringList lines = all.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Newest first: the upload to the first keyboard, then the one to the second, then the one
    // made during the set-up.
    const QStringList serials{QStringLiteral("RZ-000001"), QStringLiteral("RZ-000002"),
                              QStringLiteral("RZ-000001")};
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // The serial number stands just before the path, as the second field from the end.
        EXPECT_EQ(lines[index].section(QStringLiteral("  "), -2, -2), serials[index])
            << lines[index].toStdString();
    }
    // The first keyboard's backup holds what it held, not what the second one held.
    const model::RuzedorConfig firstHeld = configIn(lines[0].section(QStringLiteral("  "), -1));
    EXPECT_EQ(firstHeld.keymap, changed.keymap);
    EXPECT_EQ(firstHeld.deviceConfig, changed.deviceConfig);
    // The second keyboard starts with factory values in each run, so its backup must hold these
    // and not the changed keymap of the first.
    EXPECT_EQ(configIn(lines[1].section(QStringLiteral("  "), -1)).keymap, vk::factoryKeymap());

    const CliRun first =
        cli({QStringLiteral("backups"), QStringLiteral("--device"), QStringLiteral("RZ-000001")});
    const CliRun second = cli({QStringLiteral("backups"), QStringLiteral("--device=virtual:ruzedor-2:raw")});

    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    // The lines are repeated exactly, numbers included: the first keyboard's backups keep 1 and 3
    // instead of being counted anew, so the numbers remain the ones restore takes.
    EXPECT_EQ(first.out, lines[0] + u'\n' + lines[2] + u'\n');
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.out, lines[1] + u'\n');
    EXPECT_TRUE(second.out.startsWith(QStringLiteral(" 2  "))) << second.out.toStdString();
}

TEST_F(CliEndToEndTest, AHistoryThatCannotBeWrittenStopsTheUploadUnlessToldNotToBackUp) {
    // Starts with a plain download and not with uploadChangedConfiguration, because that upload
    // would create the backup folder and the blocking file could then not be opened in its place.
    ASSERT_EQ(cli({QStringLiteral("download"), path("factory.config")}).exitCode, 0);
    nlohmann::ordered_json json = readJson("factory.config");
    json["config"]["deviceConfig"]["idleTime"] = 45000;
    writeJson("changed.config", json);
    // A file where the history folder should be: no backup can be written, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(backupFolder()).path()));
    QFile blocker(backupFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const vk::KeyboardState before = storedState();

    const CliRun upload = cli({QStringLiteral("upload"), path("changed.config")});
    const CliRun reset = cli({QStringLiteral("reset"), QStringLiteral("all")});

    for (const CliRun& run : {upload, reset}) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.startsWith(model::keyboardErrorMessage(model::KeyboardErrorType::backupFailed)))
            << run.err.toStdString();
    }
    // Both commands must fail before they write anything; the keyboard is compared after the two
    // of them have run.
    EXPECT_EQ(storedState(), before);

    const CliRun unguarded =
        cli({QStringLiteral("--no-backup"), QStringLiteral("upload"), path("changed.config")});

    EXPECT_EQ(unguarded.exitCode, 0) << unguarded.err.toStdString();
    // The same file goes through once no backup is asked for, which shows that the backup alone
    // had stopped it.
    EXPECT_EQ(storedState().deviceConfig.idleTime, 45000);
}

TEST_F(CliEndToEndTest, RestoreBringsTheKeyboardBackToABackupAndBacksUpFirst) {
    uploadChangedConfiguration();
    const vk::KeyboardState changed = storedState();
    // The reset first saves the changed configuration, and as the newest backup this gets number
    // 1.
    ASSERT_EQ(cli({QStringLiteral("reset"), QStringLiteral("all")}).exitCode, 0);
    // Makes sure that the reset took effect; otherwise the restore below would have nothing to
    // bring back.
    ASSERT_NE(storedState().keymap, changed.keymap);
    const qsizetype count = backups().size();

    const CliRun restore = cli({QStringLiteral("restore"), QStringLiteral("1")});

    EXPECT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    // The restore saves the factory state it replaces, which adds exactly one file.
    EXPECT_EQ(backups().size(), count + 1);
    // Reads the result through the tool instead of the state file, so the check covers what the
    // keyboard answers.
    ASSERT_EQ(cli({QStringLiteral("download"), path("readback.config")}).exitCode, 0);
    const model::RuzedorConfig readBack = configIn(path("readback.config"));
    EXPECT_EQ(readBack.keymap, changed.keymap);
    EXPECT_EQ(readBack.deviceConfig, changed.deviceConfig);

    // No backup has this number, which counts as a wrong argument and gives status 2.
    const CliRun missing = cli({QStringLiteral("restore"), QStringLiteral("99")});
    EXPECT_EQ(missing.exitCode, 2);
}

TEST_F(CliEndToEndTest, DiffPrintsExactlyTheChangedKeyAndMacroStep) {
    ASSERT_EQ(cli({QStringLiteral("download"), path("factory.config")}).exitCode, 0);
    nlohmann::ordered_json json = readJson("factory.config");
    json["config"]["keymap"]["layerMap"]["0"][0]["parameter1"] = 0x070005;
    // Steps are counted from zero in the file and in the output: index 1 here is "step 1" below.
    json["config"]["keymap"]["macroMap"]["0"]["bindings"][1]["parameter1"] = 0x070005;
    writeJson("changed.config", json);

    const CliRun same = cli({QStringLiteral("diff"), path("factory.config"), QStringLiteral("keyboard")});
    const CliRun changed = cli({QStringLiteral("diff"), path("factory.config"), path("changed.config")});
    const CliRun missing = cli({QStringLiteral("diff"), path("factory.config"), path("absent.config")});

    // The statuses tell three results apart: 0 for no difference, 1 for differences and 2 when a
    // side cannot be read.
    EXPECT_EQ(same.exitCode, 0) << same.err.toStdString();
    EXPECT_EQ(same.out, QString());
    EXPECT_EQ(changed.exitCode, 1) << changed.err.toStdString();
    const QStringList lines = changed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << changed.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Layer 0, key 0: "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" \u2192 B"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Macro 0, step 1: E \u2192 B"));
    EXPECT_EQ(missing.exitCode, 2);
}

TEST_F(CliEndToEndTest, DiffNamesTheKeyCodeAFileHeldWhereReadingItRepairedTheKey) {
    ASSERT_EQ(cli({QStringLiteral("download"), path("factory.config")}).exitCode, 0);
    nlohmann::ordered_json json = readJson("factory.config");
    json["config"]["keymap"]["layerMap"]["0"][0]["parameter1"] = 0x07FFFF;
    writeJson("unknown.config", json);

    // Reading the file repairs the unknown code, so comparing the repaired keymaps alone would
    // hide what the file held. Both directions are run because the file may stand on either side
    // of the arrow.
    const CliRun forward = cli({QStringLiteral("diff"), QStringLiteral("keyboard"), path("unknown.config")});
    const CliRun backward = cli({QStringLiteral("diff"), path("unknown.config"), QStringLiteral("keyboard")});

    EXPECT_EQ(forward.exitCode, 1) << forward.err.toStdString();
    EXPECT_TRUE(forward.out.trimmed().endsWith(QStringLiteral(" \u2192 unknown key code 0x07FFFF")))
        << forward.out.toStdString();
    EXPECT_TRUE(backward.out.startsWith(QStringLiteral("Layer 0, key 0: unknown key code 0x07FFFF \u2192 ")))
        << backward.out.toStdString();
}

TEST_F(CliEndToEndTest, DiffAgainstFactoryShowsWhatTheUserChanged) {
    // A fresh virtual keyboard holds the factory values; one key and the idle time are then changed.
    ASSERT_EQ(cli({QStringLiteral("download"), path("factory.config")}).exitCode, 0);
    nlohmann::ordered_json json = readJson("factory.config");
    json["config"]["keymap"]["layerMap"]["0"][0]["parameter1"] = 0x070005;
    json["config"]["deviceConfig"]["idleTime"] = 30000;
    writeJson("changed.config", json);

    // The words keyboard and factory stand in place of file names. The changes above were made in
    // the file and not uploaded, so these two sides are equal.
    const CliRun keyboard =
        cli({QStringLiteral("diff"), QStringLiteral("keyboard"), QStringLiteral("factory")});
    const CliRun file = cli({QStringLiteral("diff"), path("changed.config"), QStringLiteral("factory")});
    const CliRun reversed = cli({QStringLiteral("diff"), QStringLiteral("factory"), path("changed.config")});

    EXPECT_EQ(keyboard.exitCode, 0) << keyboard.err.toStdString() << keyboard.out.toStdString();
    EXPECT_EQ(file.exitCode, 1) << file.err.toStdString();
    const QStringList lines = file.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << file.out.toStdString();
    // The first argument is printed left of the arrow: the file's B comes first and the factory
    // key follows.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Layer 0, key 0: B \u2192 "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("idleTime"))) << lines[1].toStdString();
    // The other way round, the arrows point the other way.
    EXPECT_EQ(reversed.exitCode, 1);
    EXPECT_TRUE(reversed.out.contains(QStringLiteral(" \u2192 B\n"))) << reversed.out.toStdString();
}

// The first bytes of each format.
QByteArray fileStart(const QString& file) {
    QFile opened(file);
    EXPECT_TRUE(opened.open(QIODevice::ReadOnly)) << file.toStdString();
    // Reads at most 64 bytes, which is enough for the signatures but also means that the SVG's
    // opening tag has to appear that early.
    return opened.read(64);
}

int pdfPageCount(const QString& file) {
    QFile opened(file);
    EXPECT_TRUE(opened.open(QIODevice::ReadOnly));
    // The lookahead leaves out "/Type /Pages", the node of the page tree. A file with that node
    // and two "/Type /Page" objects gives 2.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int count = 0;
    // Latin-1 turns each byte into one character, so binary streams in the PDF do not disturb the
    // search. The iterator moves on in the loop header; the match itself is not needed.
    for (auto it = page.globalMatch(QString::fromLatin1(opened.readAll())); it.hasNext(); it.next())
        ++count;
    return count;
}

TEST_F(CliEndToEndTest, ExportWritesTheCheatSheetFromTheKeyboardOrAFile) {
    ASSERT_EQ(cli({QStringLiteral("download"), path("saved.config")}).exitCode, 0);
    struct Case {
        const char* name;
        QStringList arguments;
        const char* out;
        QByteArray magic;
    };
    const Case cases[] = {
        {"pdf from the keyboard", {}, "sheet.pdf", "%PDF"},
        {"svg from the keyboard", {}, "sheet.svg", "<?xml"},
        {"png from a file", {QStringLiteral("--file"), path("saved.config")}, "sheet.png", "\x89PNG"},
        {"pdf with the blank layers", {QStringLiteral("--all-layers")}, "all.pdf", "%PDF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList arguments{QStringLiteral("export")};
        // The output path goes last, after the options, and its extension selects the format.
        arguments << c.arguments << path(c.out);
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(fileStart(path(c.out)).startsWith(c.magic));
    }
    EXPECT_TRUE(QString::fromUtf8(fileStart(path("sheet.svg"))).contains(QStringLiteral("<svg")));
    // The factory keymap binds keys on its typing and function layers only; the other six are
    // transparent and left out unless asked for.
    EXPECT_EQ(pdfPageCount(path("sheet.pdf")), 2);
    EXPECT_EQ(pdfPageCount(path("all.pdf")), 8);
}

TEST_F(CliEndToEndTest, ExportOfAKeymapWithOnlyBlankLayersSaysHowToWriteThem) {
    vk::KeyboardState state = vk::factoryState();
    // Binds by reference so that the layers in state are changed and not copies. The number of
    // keys per layer stays the same.
    for (auto& [layer, bindings] : state.keymap.layerMap)
        std::fill(bindings.begin(), bindings.end(), model::BehaviorRaw{23, 0, 0, 0});
    setStoredState(state);

    const CliRun run = cli({QStringLiteral("export"), path("blank.pdf")});

    // The arguments are valid and the keymap is what prevents the export, hence status 1 and not
    // 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Every layer is blank (all keys transparent or none); "
                                                "--all-layers writes them anyway.")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("blank.pdf")));
}

TEST_F(CliEndToEndTest, ExportOfOneLayerHasOnePageAndItsChangedKey) {
    vk::KeyboardState state = vk::factoryState();
    // F13 on the first key of layer 2, which the factory keymap leaves transparent. A layer asked
    // for by number is written even when blank, so the number alone decides here.
    state.keymap.layerMap[2][0] = model::BehaviorRaw{6, 0, 0x070068, 0};
    setStoredState(state);

    const CliRun pdf = cli({QStringLiteral("export"), QStringLiteral("--layer=2"), path("two.pdf")});
    // Gives the layer as a separate argument, where the PDF call joined it with an equals sign.
    const CliRun svg =
        cli({QStringLiteral("export"), QStringLiteral("--layer"), QStringLiteral("2"), path("two.svg")});

    EXPECT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    EXPECT_EQ(pdfPageCount(path("two.pdf")), 1);
    EXPECT_EQ(svg.exitCode, 0) << svg.err.toStdString();
    QFile file(path("two.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains(">F13</text>"));
    EXPECT_TRUE(text.contains(">Layer 2</text>"));
    // The title of another layer must be absent, which shows that the selection applies to SVG as
    // well as to the page count of the PDF.
    EXPECT_FALSE(text.contains(">Layer 0</text>"));
}

TEST_F(CliEndToEndTest, ExportRefusesWhatItCannotWriteAndWritesNothing) {
    // Only the start of the message is compared, because the reason for a failed write follows the
    // colon in the last case.
    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString errStart;
    };
    const Case cases[] = {
        {"unknown extension",
         {QStringLiteral("export"), path("sheet.txt")},
         2,
         QStringLiteral("export writes .pdf, .svg, .png or .keymap files, not \"%1\".\n")
             .arg(path("sheet.txt"))},
        {"layer that does not exist",
         {QStringLiteral("export"), QStringLiteral("--layer=8"), path("sheet.pdf")},
         2,
         QStringLiteral("There is no layer 8.\n")},
        {"folder that does not exist",
         {QStringLiteral("export"), path("missing/sheet.pdf")},
         1,
         QStringLiteral("Could not write \u201c%1\u201d: ").arg(path("missing/sheet.pdf"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Qt may warn before the message (no XDG_RUNTIME_DIR); the message is a line of its own.
        EXPECT_TRUE(run.err.startsWith(c.errStart) || run.err.contains(QLatin1Char('\n') + c.errStart))
            << run.err.toStdString();
        // Relies on each row having the output path as its last argument; a new row must keep that
        // order.
        EXPECT_FALSE(QFile::exists(c.arguments.last()));
    }
}

} // namespace
} // namespace ruzedor::cli
