// The state file: round trip, factory values for what it leaves out, clear errors for bad files.
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/state_file.h"
#include "virtual_keyboard/state_json.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace ruzedor::vk::testing {
namespace {

using model::BehaviorRaw;

// Gives a test its own temporary folder, which QTemporaryDir deletes when the fixture object is
// destroyed after the test.
class StateFileTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without a
    // usable folder.
    void SetUp() override { ASSERT_TRUE(directory.isValid()); }

    // Repeated calls within one test overwrite the same state.json.
    std::filesystem::path write(const std::string& text) {
        const std::filesystem::path file =
            std::filesystem::path(directory.path().toStdString()) / "state.json";
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(file) << text;
        return file;
    }

    QTemporaryDir directory;
};

// Missing keys load as factory values, so a field left at its factory value here would pass even
// if the file dropped it. Give a newly added field a value that differs from the factory one.
TEST_F(StateFileTest, EveryFieldRoundTrips) {
    KeyboardState state;
    state.protocolVersion = 7;
    state.firmware = model::FirmwareInfo{3, 11, 12};
    state.spec = factorySpec();
    state.spec.layerCount = 7;
    state.spec.comboCount = 2;
    state.status = KeyboardStatus{123456, 40, 30};
    state.keymap = factoryKeymap();
    state.keymap.layerMap[4][17] = BehaviorRaw{9, 5, 2, 0x02070004};
    // The first config number is the count of bindings and has to agree with the list after it: 2
    // here, followed by two bindings.
    state.keymap.macroMap[6] = model::MacroInfo{{2, 500, 0}, {{6, 0, 0x070028, 0}, {6, 0, 0x07002C, 0}}};
    state.deviceConfig = model::DeviceConfig{20000, 900000, false};
    state.faults.responseDelay = std::chrono::milliseconds(25);
    state.faults.storageBusyAnswers = Faults::storageBusyForever;
    state.faults.saveError = true;
    state.faults.wrongEcho =
        WrongEcho{commandSelectorFromName("getKeymapSpecInfo").value(), EchoField::count};
    state.faults.unansweredCommand = commandSelectorFromName("keymapSettingsSave");
    state.faults.disconnectAfterAnswers = 40;
    state.faults.rightUnitAbsent = true;
    state.faults.secondKeyboard = true;
    state.faults.otherProductDevice = true;
    state.faults.noKeyboard = true;

    // The file already exists and is empty when the state is saved. Empty text does not load, so
    // the comparison below can hold only if the save replaced the old content.
    const std::filesystem::path file = write("");
    saveStateFile(file, state);
    EXPECT_EQ(loadStateFile(file), state);
}

// The expected order is not alphabetical, so this also fails if model::Json starts sorting its
// keys instead of keeping the order in which toJson inserts them.
TEST_F(StateFileTest, FileWritesTheKeysInDocumentedOrder) {
    const model::Json json = toJson(factoryState());
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"firmware", "keymap", "deviceConfig", "protocolVersion", "spec",
                                              "status", "faults"}));
}

// Pairs a partial document with the same difference written as code, so the loader's result can be
// compared with a state built without any JSON.
struct PartialCase {
    std::string name;
    std::string json;
    std::function<void(KeyboardState&)> change; // applied to the factory state
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const PartialCase& value, std::ostream* out) {
    *out << value.name;
}

// Besides absent keys, these cases fix three rules: a section that is null counts as missing,
// "forever" is the text form of Faults::storageBusyForever, and unknown keys at the top level are
// ignored.
const std::vector<PartialCase> partialCases{
    {"emptyObject", "{}", [](KeyboardState&) {}},
    {"oneBatteryLevel", R"({"status": {"batteryLevelLeft": 5}})",
     [](KeyboardState& state) { state.status.batteryLevelLeft = 5; }},
    {"oneFirmwareVersion", R"({"firmware": {"appVersionRight": 7}})",
     [](KeyboardState& state) { state.firmware.appVersionRight = 7; }},
    {"oneSpecField", R"({"spec": {"layerCount": 7}})",
     [](KeyboardState& state) { state.spec.layerCount = 7; }},
    {"protocolVersion", R"({"protocolVersion": 2})", [](KeyboardState& state) { state.protocolVersion = 2; }},
    {"nullSection", R"({"faults": null, "status": null})", [](KeyboardState&) {}},
    {"oneDeviceSetting", R"({"deviceConfig": {"sleepEnabled": false}})",
     [](KeyboardState& state) { state.deviceConfig.sleepEnabled = false; }},
    {"storageBusyForever", R"({"faults": {"storageBusyAnswers": "forever"}})",
     [](KeyboardState& state) { state.faults.storageBusyAnswers = Faults::storageBusyForever; }},
    {"wrongEcho", R"({"faults": {"wrongEcho": {"command": "getMacro", "field": "offset"}}})",
     [](KeyboardState& state) {
         state.faults.wrongEcho = WrongEcho{commandSelectorFromName("getMacro").value(), EchoField::offset};
     }},
    {"shortLayerIsPadded", R"({"keymap": {"layerMap": {"3": [{"id": 6, "parameter1": 458756}]}}})",
     [](KeyboardState& state) {
         // A layer named in the file replaces the whole factory layer. The file gives one binding,
         // so the other 107 of the 108 positions become empty bindings and do not keep their
         // factory keys.
         state.keymap.layerMap[3] = std::vector<BehaviorRaw>(108);
         // JSON has no hexadecimal numbers: 458756 is 7 * 65536 + 4, which is 0x070004. The fields
         // left out, reserved and parameter2, load as 0.
         state.keymap.layerMap[3][0] = BehaviorRaw{6, 0, 0x070004, 0};
     }},
    {"oneMacro",
     R"({"keymap": {"macroMap": {"5": {"config": {"bindingsCount": 1}, "bindings": [{"id": 6}]}}}})",
     [](KeyboardState& state) {
         // Only bindingsCount is given, so the other two config numbers take their defaults, 30
         // and 15.
         state.keymap.macroMap[5] = model::MacroInfo{{1, 30, 15}, {BehaviorRaw{6, 0, 0, 0}}};
     }},
    // A configuration file's config object is a valid state; other keys are ignored.
    {"configurationObject", R"({"toolVersion": "1.0.0", "firmware": {}, "keymap": {}, "deviceConfig": {}})",
     [](KeyboardState&) {}},
};

class PartialStateTest : public StateFileTest, public ::testing::WithParamInterface<PartialCase> {};

// Compares the whole state, not just the changed field, so a partial section that disturbs its
// neighbours fails too.
TEST_P(PartialStateTest, MissingKeysTakeFactoryValues) {
    KeyboardState expected = factoryState();
    GetParam().change(expected);
    EXPECT_EQ(loadStateFile(write(GetParam().json)), expected);
}

// The case name becomes part of the test name, so it must be unique in the list and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Documents, PartialStateTest, ::testing::ValuesIn(partialCases),
                         [](const auto& info) { return info.param.name; });

// messagePart is a fragment the error text must contain; the rest of the wording may change
// without breaking a case.
struct BadCase {
    std::string name;
    std::string json;
    std::string messagePart;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const BadCase& value, std::ostream* out) {
    *out << value.name;
}

// Several cases sit just past a limit: 256 does not fit a byte, 4294967296 is 2^32 and does not
// fit 32 bits, and layer 8 follows the last layer, 7. 1e400 is beyond the largest double, about
// 1.8e308, and 406 is the JSON library's number for that error. The depth limit is tried both at
// the top level and inside a section.
const std::vector<BadCase> badCases{
    {"notJson", "{\"firmware\": ", "is not valid JSON"},
    {"empty", "", "is not valid JSON"},
    {"array", "[]", "state"},
    {"textVersion", R"({"protocolVersion": "1"})", "protocolVersion"},
    {"specOverAByte", R"({"spec": {"layerCount": 256}})", "layerCount"},
    {"batteryNegative", R"({"status": {"batteryLevelRight": -1}})", "batteryLevelRight"},
    {"timeOver32Bits", R"({"deviceConfig": {"idleTime": 4294967296}})", "deviceConfig"},
    {"layerThatDoesNotExist", R"({"keymap": {"layerMap": {"8": []}}})", "layer 8 does not exist"},
    {"macroWithTooManySteps",
     R"({"keymap": {"macroMap": {"0": {"config": {"bindingsCount": 33}, "bindings": []}}}})",
     "bindingsCount"},
    {"misspeltFault", R"({"faults": {"saveErorr": true}})", "unknown fault \"saveErorr\""},
    {"unknownCommand", R"({"faults": {"unansweredCommand": "getLayers"}})", "unknown command \"getLayers\""},
    {"unknownEchoField", R"({"faults": {"wrongEcho": {"command": "getLayer", "field": "layer"}}})", "layer"},
    {"busyAsText", R"({"faults": {"storageBusyAnswers": "always"}})", "storageBusyAnswers"},
    {"numberBeyondADouble", R"({"status": {"upTimeMillseconds": 1e400}})", "out_of_range.406"},
    {"nestedTooDeep", std::string(20000, '[') + std::string(20000, ']'),
     "is not valid JSON (the file nests arrays and objects deeper than 32 levels)"},
    {"faultsNestedTooDeep", R"({"faults": )" + std::string(20000, '[') + std::string(20000, ']') + "}",
     "is not valid JSON (the file nests arrays and objects deeper than 32 levels)"},
};

class BadStateTest : public StateFileTest, public ::testing::WithParamInterface<BadCase> {};

// An exception of another type is not caught here and makes GoogleTest fail the test, so callers
// can rely on StateFileError for these inputs.
TEST_P(BadStateTest, FailsWithAMessageNamingFileAndFault) {
    const std::filesystem::path file = write(GetParam().json);
    try {
        loadStateFile(file);
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below cannot swallow it.
        FAIL() << "loaded a bad state file";
    } catch (const StateFileError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, BadStateTest, ::testing::ValuesIn(badCases),
                         [](const auto& info) { return info.param.name; });

// The second call stands for a process that lost the race: it must report that it created nothing
// and leave the winner's content alone.
TEST_F(StateFileTest, CreatingWritesANewFileButNeverReplacesOneThatAppeared) {
    const std::filesystem::path file = std::filesystem::path(directory.path().toStdString()) / "new.json";
    KeyboardState first = factoryState();
    // Makes the first state differ from the factory state passed to the second call; otherwise a
    // replaced file would look the same as a kept one.
    first.deviceConfig.idleTime = 30000;

    EXPECT_TRUE(createStateFile(file, first).has_value());
    EXPECT_FALSE(createStateFile(file, factoryState()).has_value()) << "another process made it first";

    EXPECT_EQ(loadStateFile(file), first);
    // The folder starts empty, so exactly one entry means that neither the successful nor the
    // refused creation left another file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file left behind";
}

// Two names with different keys would let two processes hold "the" lock of one file at the same
// time.
TEST_F(StateFileTest, EveryNameOfOneFileGivesOneLockKey) {
    const std::filesystem::path file = write("{}");
    const std::filesystem::path folder = file.parent_path();
    // The folder has to exist for the path through sub/.. to lead to the real file.
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::create_symlink(file, folder / "link.json");

    EXPECT_EQ(stateFileLockKey(folder / "sub" / ".." / "state.json"), stateFileLockKey(file));
    EXPECT_EQ(stateFileLockKey(folder / "link.json"), stateFileLockKey(file));
    // other.json does not exist, so this also shows that a key can be had for a file before it is
    // created.
    EXPECT_NE(stateFileLockKey(folder / "other.json"), stateFileLockKey(file));
}

// Loading does not fall back to the factory state; starting a keyboard with
// VirtualKeyboard::fromStateFile does.
TEST_F(StateFileTest, MissingFileCannotBeLoaded) {
    const std::filesystem::path file = std::filesystem::path(directory.path().toStdString()) / "none.json";
    EXPECT_THROW(loadStateFile(file), StateFileError);
}

} // namespace
} // namespace ruzedor::vk::testing
