// Storing the working keymap in the flash: busy answers, save errors, factory reset, state file.
#include "keyboard_fixture.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/keyboard_dimensions.h"
#include "virtual_keyboard/state_file.h"

#include <QTemporaryDir>

namespace ruzedor::vk::testing {
namespace {

using model::BehaviorRaw;

// Matrix 0,5 has no key: undefined in the factory keymap.
constexpr int emptyPosition = 5;
// What editWorkingKeymap puts in place: its bytes 0, 7, 0, 4 are parameter1 in big-endian order,
// 0x00070004.
const BehaviorRaw keyA{6, 0, 0x070004, 0};

// Nothing is started by the fixture itself, because faults such as the number of busy answers must
// be in the state before the keyboard is built from it.
class StorageTest : public KeyboardFixture {
protected:
    void startWithBusyAnswers(int busyAnswers) {
        KeyboardState state = factoryState();
        state.faults.storageBusyAnswers = busyAnswers;
        start(state);
    }

    // Key A at an empty position of layer 0.
    void editWorkingKeymap() { ask({0x21, 0, emptyPosition, 1, 6, 0, 0, 7, 0, 4}); }

    // Gives the command byte, the busy flag, the save error flag and a zero. Asking is not a pure
    // read: each poll during a store uses up one busy answer, so an extra call changes what the
    // next one sees.
    std::vector<int> status() { return head(ask({0x10}), 4); }

    // The count is a big-endian 32-bit number in bytes 1 to 4, after the command byte.
    std::uint32_t availableBytes() {
        const Report answer = ask({0xB0});
        return (std::uint32_t{answer[1]} << 24) | (std::uint32_t{answer[2]} << 16) |
               (std::uint32_t{answer[3]} << 8) | answer[4];
    }
};

class StorageBusyTest : public StorageTest, public ::testing::WithParamInterface<int> {};

// With 3 busy answers, polls 0 to 2 report busy while the flash still holds the factory keymap,
// and the fourth reports idle with the new keymap stored.
TEST_P(StorageBusyTest, SaveStoresAfterTheBusyAnswers) {
    const int busyAnswers = GetParam();
    startWithBusyAnswers(busyAnswers);
    editWorkingKeymap();
    // The answer only accepts the request; whether the store worked is learned from the status.
    EXPECT_EQ(head(ask({0x11}), 2), bytesOf({0x11, 0}));
    for (int i = 0; i < busyAnswers; ++i) {
        EXPECT_EQ(status(), bytesOf({0x10, 1, 0, 0})) << "poll " << i;
        EXPECT_EQ(keyboard->storedKeymap(), factoryKeymap());
    }
    EXPECT_EQ(status(), bytesOf({0x10, 0, 0, 0}));
    EXPECT_EQ(keyboard->storedKeymap().layerMap.at(0).at(emptyPosition), keyA);
    EXPECT_EQ(keyboard->storedKeymap(), keyboard->workingKeymap());
}

INSTANTIATE_TEST_SUITE_P(BusyAnswers, StorageBusyTest, ::testing::Values(0, 1, 3));

TEST_F(StorageTest, StorageBusyForeverNeverStores) {
    startWithBusyAnswers(Faults::storageBusyForever);
    editWorkingKeymap();
    ask({0x11});
    for (int i = 0; i < 60; ++i) {
        // ASSERT stops at the first wrong poll instead of repeating the failure up to 60 times.
        ASSERT_EQ(status(), bytesOf({0x10, 1, 0, 0})) << "poll " << i;
    }
    EXPECT_EQ(keyboard->storedKeymap(), factoryKeymap());
}

// The error shows up only once the busy answers are used up, and a later successful save clears
// it.
TEST_F(StorageTest, SaveErrorLeavesTheStoredKeymapAndIsReported) {
    KeyboardState state = factoryState();
    state.faults.storageBusyAnswers = 1;
    state.faults.saveError = true;
    start(state);
    editWorkingKeymap();
    ask({0x11});
    EXPECT_EQ(status(), bytesOf({0x10, 1, 0, 0}));
    EXPECT_EQ(status(), bytesOf({0x10, 0, 1, 0}));
    EXPECT_EQ(keyboard->storedKeymap(), factoryKeymap());

    // Changes one field of the current faults, so the single busy answer set above still applies
    // to the second save.
    Faults healthy = keyboard->faults();
    healthy.saveError = false;
    keyboard->setFaults(healthy);
    ask({0x11});
    // Uses up that busy answer; the next poll reports the result.
    status();
    EXPECT_EQ(status(), bytesOf({0x10, 0, 0, 0}));
    EXPECT_EQ(keyboard->storedKeymap(), keyboard->workingKeymap());
}

// The save takes its copy of the keymap when the command arrives, not when the store completes.
TEST_F(StorageTest, EditsWhileBusyAreNotPartOfTheStore) {
    startWithBusyAnswers(2);
    editWorkingKeymap();
    ask({0x11});
    ask({0x21, 0, 6, 1, 6, 0, 0, 7, 0, 5});
    // Two polls are busy and the third ends the loop. The bound keeps a keyboard that stays busy
    // from hanging the test.
    for (int poll = 0; poll < 3 && status()[1] == 1; ++poll) {
    }
    EXPECT_EQ(keyboard->storedKeymap().layerMap.at(0).at(emptyPosition), keyA);
    EXPECT_EQ(keyboard->storedKeymap().layerMap.at(0).at(6), model::undefinedBehaviorRaw);
    EXPECT_EQ(keyboard->workingKeymap().layerMap.at(0).at(6), (BehaviorRaw{6, 0, 0x070005, 0}));
}

TEST_F(StorageTest, DeleteRestoresTheFactoryKeymap) {
    startWithBusyAnswers(0);
    editWorkingKeymap();
    ask({0x31, 7, 1, 0, 30, 0, 15});
    ask({0x11});
    // Without a stored difference the final comparison would pass even if the delete did nothing.
    ASSERT_NE(keyboard->storedKeymap(), factoryKeymap());

    // Raised only now, so that the save above completed within its own command and needed no
    // polls.
    Faults faults = keyboard->faults();
    faults.storageBusyAnswers = 2;
    keyboard->setFaults(faults);
    EXPECT_EQ(head(ask({0x12}), 2), bytesOf({0x12, 0}));
    // The working keymap is reset at once, while the flash follows after the busy answers.
    EXPECT_EQ(keyboard->workingKeymap(), factoryKeymap());
    EXPECT_EQ(status(), bytesOf({0x10, 1, 0, 0}));
    EXPECT_EQ(status(), bytesOf({0x10, 1, 0, 0}));
    EXPECT_EQ(status(), bytesOf({0x10, 0, 0, 0}));
    EXPECT_EQ(keyboard->storedKeymap(), factoryKeymap());
}

TEST_F(StorageTest, EveryStoredBindingTakesTenBytes) {
    startWithBusyAnswers(0);
    const std::uint32_t before = availableBytes();
    editWorkingKeymap();
    EXPECT_EQ(availableBytes(), before) << "only stored bindings count";
    ask({0x11});
    // A binding takes one byte for the id, one reserved byte and two 4-byte parameters: 1 + 1 + 4
    // + 4 = 10.
    EXPECT_EQ(availableBytes(), before - 10);
}

class StateFileStorageTest : public StorageTest {
protected:
    void SetUp() override { ASSERT_TRUE(directory.isValid()); }
    // Only names the path; the tests rely on the file not existing until a keyboard writes it.
    std::filesystem::path file() const {
        return std::filesystem::path(directory.path().toStdString()) / "kb.json";
    }

    QTemporaryDir directory;
};

TEST_F(StateFileStorageTest, StoresReachTheStateFile) {
    startWithBusyAnswers(1);
    // Attaching writes the current state straight away, which is why the file can be loaded before
    // the store completes.
    keyboard->attachStateFile(file());
    editWorkingKeymap();
    ask({0x11});
    EXPECT_EQ(loadStateFile(file()).keymap, factoryKeymap()) << "written only when the store completes";
    status();
    status();
    EXPECT_EQ(loadStateFile(file()).keymap, keyboard->workingKeymap());

    // Bytes 2 to 5 are 0x00001388 = 5000, bytes 6 to 9 are 0x000493E0 = 300000, and the last 0
    // turns sleep off. Device settings reach the file without a save command or a poll.
    ask({0x51, 0, 0, 0, 0x13, 0x88, 0, 0x04, 0x93, 0xE0, 0});
    EXPECT_EQ(loadStateFile(file()).deviceConfig, (model::DeviceConfig{5000, 300000, false}));
}

// A failed file write appears to the host as the same status flag as the saveError fault.
TEST_F(StateFileStorageTest, UnwritableStateFileIsASaveError) {
    startWithBusyAnswers(0);
    keyboard->attachStateFile(file());
    std::filesystem::remove(file());
    std::filesystem::create_directory(file()); // a directory cannot be replaced by the file
    editWorkingKeymap();
    ask({0x11});
    EXPECT_EQ(status(), bytesOf({0x10, 0, 1, 0}));
}

TEST_F(StateFileStorageTest, KeyboardStartedFromItsStateFileKeepsWhatWasStored) {
    {
        // The inner block destroys this keyboard before the second one starts, so what the second
        // one knows can come only from the file.
        auto first = VirtualKeyboard::fromStateFile(file(), clock);
        EXPECT_EQ(first->workingKeymap(), factoryKeymap()) << "no file yet: factory state";
        Faults faults;
        // With no busy answers the save completes inside command 0x11, so no status poll is needed
        // before the restart.
        faults.storageBusyAnswers = 0;
        first->setFaults(faults);
        first->receive(reportOf({0x21, 0, emptyPosition, 1, 6, 0, 0, 7, 0, 4}));
        first->receive(reportOf({0x11}));
        first->receive(reportOf({0x51, 0, 0, 0, 0x13, 0x88, 0, 0x04, 0x93, 0xE0, 0}));
    }
    auto restarted = VirtualKeyboard::fromStateFile(file(), clock);
    EXPECT_EQ(restarted->workingKeymap().layerMap.at(0).at(emptyPosition), keyA);
    EXPECT_EQ(restarted->deviceConfig(), (model::DeviceConfig{5000, 300000, false}));
}

} // namespace
} // namespace ruzedor::vk::testing
