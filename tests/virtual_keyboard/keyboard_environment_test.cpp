// The keyboard environment both executables start from: the USB keyboard, or a virtual keyboard
// whose state file is made on first use and never touched when it cannot be read.
#include "model/keyboard/usb_ids.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/keyboard_environment.h"
#include "virtual_keyboard/state_file.h"
#include "virtual_keyboard/virtual_hid_bus.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <hidapi.h>
#include <iterator>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace ruzedor::vk::testing {
namespace {

// Opens the keyboard environment with no state file, a missing one, a good one and several
// unusable ones, and checks the three things it hands back: the error text, the virtual bus and
// the HID function table. Success with a file means an empty error, a bus and a table that lists
// the virtual keyboard; failure means a message, no bus and an empty table. File contents are
// compared before and after opening, so an unwanted rewrite shows up. Each test works in its own
// temporary folder.
class KeyboardEnvironmentTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on to use paths in a
    // folder that was not created.
    void SetUp() override { ASSERT_TRUE(directory.isValid()); }

    // Only builds the name; nothing is created on disk.
    QString path(const QString& name) const { return directory.filePath(name); }

    // Empty for anything but a file.
    static std::string bytesOf(const QString& file) {
        if (!QFileInfo(file).isFile()) {
            return {};
        }
        std::ifstream in(file.toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // True when the environment's table lists the virtual keyboard's raw HID interface.
    static bool listsTheVirtualKeyboard(const KeyboardEnvironment& environment) {
        // Product id 0 matches any product of the vendor in hidapi, so the result is null only
        // when no interface of that vendor is listed.
        hid_device_info* devices = environment.hidApi.enumerate(model::keyboardVendorId, 0);
        environment.hidApi.freeEnumeration(devices);
        return devices != nullptr;
    }

    QTemporaryDir directory;
};

TEST_F(KeyboardEnvironmentTest, WithoutAStateFileTheSystemLibraryIsUsed) {
    const KeyboardEnvironment environment = openKeyboardEnvironment(std::nullopt);
    EXPECT_TRUE(environment.error.isEmpty());
    EXPECT_EQ(environment.virtualBus, nullptr);
    // Tests that the function slot is filled without calling it, so the result does not depend on
    // which devices are plugged in.
    EXPECT_TRUE(environment.hidApi.enumerate);
}

TEST_F(KeyboardEnvironmentTest, AMissingStateFileIsCreatedWithTheFactoryState) {
    const QString file = path(QStringLiteral("new.json"));
    const KeyboardEnvironment environment = openKeyboardEnvironment(file);

    ASSERT_TRUE(environment.error.isEmpty()) << environment.error.toStdString();
    ASSERT_NE(environment.virtualBus, nullptr);
    EXPECT_EQ(loadStateFile(file.toStdString()), factoryState());
    EXPECT_EQ(environment.virtualBus->keyboard().storedState(), factoryState());
    EXPECT_TRUE(listsTheVirtualKeyboard(environment));
}

TEST_F(KeyboardEnvironmentTest, AnExistingStateFileIsLoadedAndKept) {
    const QString file = path(QStringLiteral("kept.json"));
    KeyboardState state = factoryState();
    // This flag and the binding below make the state differ from the factory one, so an
    // environment that ignored the file and used factory values would fail.
    state.deviceConfig.sleepEnabled = !state.deviceConfig.sleepEnabled;
    state.keymap.layerMap[2][5] = model::BehaviorRaw{6, 0, 0x070004, 0};
    saveStateFile(file.toStdString(), state);
    const std::string before = bytesOf(file);

    const KeyboardEnvironment environment = openKeyboardEnvironment(file);

    ASSERT_TRUE(environment.error.isEmpty()) << environment.error.toStdString();
    ASSERT_NE(environment.virtualBus, nullptr);
    EXPECT_EQ(environment.virtualBus->keyboard().storedState(), state);
    // Comparing bytes is stricter than comparing loaded states: it also catches a rewrite that
    // changes only the formatting.
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_TRUE(listsTheVirtualKeyboard(environment));
}

struct UnusableCase {
    std::string name;
    // Prepares the path in the temporary folder (writes the file, makes a folder, or nothing).
    std::function<void(const QString& file)> prepare;
    std::string messagePart;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const UnusableCase& value, std::ostream* out) {
    *out << value.name;
}

void writeText(const QString& file, const char* text) {
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the environment opens it.
    std::ofstream(file.toStdString(), std::ios::binary) << text;
}

// The cases fail at different stages: parsing cut-off JSON, rejecting a value (256 is one more
// than a byte can hold), reading a folder as a file, and creating a file whose parent folder does
// not exist.
const std::vector<UnusableCase> unusableCases{
    {"notJson", [](const QString& file) { writeText(file, "{\"firmware\": "); }, "is not valid JSON"},
    {"wrongValue", [](const QString& file) { writeText(file, R"({"spec": {"layerCount": 256}})"); },
     "layerCount"},
    {"folder", [](const QString& file) { QDir().mkpath(file); }, "state file"},
    {"inAMissingFolder", [](const QString&) {}, "cannot be written"},
};

class UnusableStateFileTest : public KeyboardEnvironmentTest,
                              public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableStateFileTest, FailsWithAMessageNamingTheFileAndLeavesItAsItWas) {
    // The missing folder case needs a path with an absent parent, because a plain missing file
    // would simply be created.
    const QString file = GetParam().name == "inAMissingFolder" ? path(QStringLiteral("missing/state.json"))
                                                               : path(QStringLiteral("state.json"));
    GetParam().prepare(file);
    const bool existed = QFileInfo::exists(file);
    const std::string before = bytesOf(file);

    const KeyboardEnvironment environment = openKeyboardEnvironment(file);

    const std::string message = environment.error.toStdString();
    EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
    EXPECT_NE(message.find(file.toStdString()), std::string::npos) << message;
    EXPECT_EQ(environment.virtualBus, nullptr);
    // An empty table shows that a bad state file does not make the environment fall back to the
    // system library and a real keyboard.
    EXPECT_FALSE(environment.hidApi.enumerate);
    // Existence is checked separately because bytesOf returns an empty string for a missing file,
    // a folder and an empty file alike.
    EXPECT_EQ(QFileInfo::exists(file), existed);
    EXPECT_EQ(bytesOf(file), before);
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableStateFileTest, ::testing::ValuesIn(unusableCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace ruzedor::vk::testing
