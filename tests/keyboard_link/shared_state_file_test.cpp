// Two processes on one virtual keyboard state file, each with its own keyboard, bus and transport
// as a process has: they exclude each other like two programs on one keyboard, and neither writes
// a state older than the file's.
#include "keyboard_failure.h"
#include "keyboard_link/device_lock_file.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_config_io.h"
#include "manual_clock.h"
#include "model/keyboard/keyboard_error.h"
#include "qstring_printer.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/state_file.h"
#include "virtual_keyboard/virtual_hid_bus.h"
#include "virtual_keyboard/virtual_keyboard.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <QTemporaryDir>

namespace ruzedor::link {
namespace {

using model::KeyboardErrorType;
using model::KeyboardException;
using testing::failureOf;

class SharedStateFileTest : public ::testing::Test {
protected:
    // What one process builds for a virtual keyboard.
    struct Process {
        // Declared before `io` so that it is destroyed after it: the service inside `io` works
        // through functions obtained from this bus.
        std::unique_ptr<vk::VirtualHidBus> bus;
        std::unique_ptr<KeyboardConfigIo> io;
    };

    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    std::filesystem::path folder() const { return folder_.path().toStdString(); }
    std::filesystem::path stateFile() const { return folder() / "kb.json"; }

    // Each call loads the state file into a keyboard of its own, so two results share nothing in
    // memory but the clock. What connects them is the state file and the lock folder.
    Process start() {
        Process process;
        process.bus =
            std::make_unique<vk::VirtualHidBus>(vk::VirtualKeyboard::fromStateFile(stateFile(), clock));
        HidKeyboardService::Options options;
        // The same folder for every process of a test; with separate folders the services would
        // not meet on one lock and could not exclude each other.
        options.lockFolder = folder();
        process.io = std::make_unique<KeyboardConfigIo>(
            std::make_shared<HidKeyboardService>(process.bus->hidApi(), clock, options));
        return process;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

private:
    // A new directory for each test, removed with the fixture, so no state or lock file carries
    // over.
    QTemporaryDir folder_;
};

TEST_F(SharedStateFileTest, WhatOneStoresTheOtherReadsAndKeepsWhenItWrites) {
    vk::saveStateFile(stateFile(), vk::factoryState());
    // Both processes start before anything is written, so the resetter's first view of the file is
    // older than the upload. If it later stored that view, the upload would be lost.
    Process uploader = start();
    Process resetter = start();
    model::RuzedorConfig changed = uploader.io->readConfigAll();
    // Two separate parts are changed, a binding and the idle time, because the reset below must
    // undo the second and leave the first.
    changed.keymap.layerMap[0][0] = model::BehaviorRaw{6, 0, 0x070005, 0};
    changed.deviceConfig.idleTime = 45000;

    uploader.io->writeConfigAll(changed);
    EXPECT_EQ(resetter.io->readConfigAll().keymap, changed.keymap) << "the other process's store is seen";
    resetter.io->deleteDeviceConfig(changed);

    // Read from the file directly, not through either process, so a value merely held in memory
    // cannot satisfy the checks.
    const vk::KeyboardState stored = vk::loadStateFile(stateFile());
    EXPECT_EQ(stored.keymap, changed.keymap) << "the reset kept the upload's keymap";
    EXPECT_EQ(stored.deviceConfig, (model::DeviceConfig{10000, 600000, true}));
    // Closes the circle: the uploader wrote 45000 itself, but has to report the values the other
    // process stored since.
    EXPECT_EQ(uploader.io->readConfigAll().deviceConfig, stored.deviceConfig);
}

TEST_F(SharedStateFileTest, WhileOneHoldsAConnectionTheOtherIsBusyAfterThreeSeconds) {
    Process holder = start();
    Process other = start();
    // Opened directly on the service, since a complete `readConfigAll` would be over before the
    // other process got its turn.
    KeyboardConnection held = holder.io->service().openConnection();

    EXPECT_EQ(failureOf([&] { other.io->readConfigAll(); }).kind(), KeyboardErrorType::deviceBusy);

    // After the release the same reader succeeds, which shows that its failed attempt left nothing
    // behind that blocks it.
    holder.io->service().closeConnection(held);
    EXPECT_NO_THROW(other.io->readConfigAll());
}

TEST_F(SharedStateFileTest, AStateFileBrokenBetweenConnectionsFailsTheNextOneNamingIt) {
    Process process = start();
    // Shows the file was readable at first, so the later failure comes from the damage. The
    // process is kept, so the file has to be looked at again for the next connection.
    process.io->readConfigAll();
    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before the next read.
    std::ofstream(stateFile(), std::ios::trunc) << "{\"firmware\": ";

    const KeyboardException failure = failureOf([&] { process.io->readConfigAll(); });

    EXPECT_EQ(failure.kind(), KeyboardErrorType::hidException);
    // A missing detail becomes an empty string, so the checks below fail with a message instead of
    // an exception from the optional.
    const QString detail = failure.detail().value_or(QString());
    EXPECT_TRUE(detail.contains(QStringLiteral("is not valid JSON"))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QString::fromStdString(stateFile().string()))) << detail.toStdString();
}

} // namespace
} // namespace ruzedor::link
