// Several processes on one virtual keyboard state file, as several programs on one keyboard: the
// built ruzedor-cli against another ruzedor-cli, against a polling process, and killed mid-upload.
#include "base/clock.h"
#include "cli_process.h"
#include "config/files/config_file_json.h"
#include "keyboard_link/device_lock_file.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_config_io.h"
#include "keyboard_link/online_status.h"
#include "model/keyboard/keyboard_error.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/keyboard_environment.h"
#include "virtual_keyboard/state_file.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <random>

namespace ruzedor::cli {
namespace {

using namespace std::chrono_literals;

using testing::CliRun;

// Key 0 of layer 0 in the configurations the tests upload.
constexpr std::uint32_t keyB = 0x070005;
constexpr std::uint32_t keyC = 0x070006;
constexpr std::uint32_t keyD = 0x070007;

// Each test gets a temporary folder of its own that holds the keyboard's state file, the lock
// files and the backups. The processes of a test meet through those files, so what one run did is
// checked in the state file or by a later run, not through objects in memory.
class CliTwoProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Answers a little slow, as over USB, so that an upload holds the keyboard long enough
        // for another process to start meanwhile, and no longer than another's 3-second wait.
        vk::KeyboardState state = vk::factoryState();
        state.faults.responseDelay = 2ms;
        vk::saveStateFile(keyboardFile(), state);
        // The download leaves factory.config, the template that writeConfig() changes, so it has
        // to come before the uploads. A failed assertion here keeps the test's body from running.
        ASSERT_EQ(cli({QStringLiteral("download"), path("factory.config")}).exitCode, 0);
    }

    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    std::filesystem::path keyboardFile() const { return path("keyboard.json").toStdString(); }
    // Built from the same folder that cliTestEnvironment() gives the tool as XDG_RUNTIME_DIR; with
    // another folder, lockIsFree() would look at a different file from the one the tool locks.
    std::filesystem::path lockFile() const {
        return link::deviceLockFilePath(path("run").toStdString(), vk::stateFileLockKey(keyboardFile()));
    }
    vk::KeyboardState storedState() const { return vk::loadStateFile(keyboardFile()); }
    static std::uint32_t firstKey(const model::Keymap& keymap) {
        return keymap.layerMap.at(0).at(0).parameter1;
    }

    // Starts the tool on the test's virtual keyboard and does not wait for it.
    std::unique_ptr<QProcess> start(QStringList arguments) const {
        arguments.prepend(path("keyboard.json"));
        arguments.prepend(QStringLiteral("--virtual-keyboard"));
        return testing::startCli(dir_.path(), arguments);
    }
    static CliRun finish(QProcess& process) { return testing::finishCli(process); }
    // The process returned by start() is a temporary that lives to the end of the full expression,
    // so it outlasts finish().
    CliRun cli(const QStringList& arguments) const { return finish(*start(arguments)); }

    // Tries to take the lock itself. What it gets is a temporary that is gone when the function
    // returns, so the probe does not go on keeping the tool out.
    bool lockIsFree() const {
        return link::DeviceLockFile::acquire(lockFile(), *steadyClock(), steadyClock()->now()).has_value();
    }
    // Waits until `process` holds the keyboard; false when it ended first.
    bool awaitKeyboardHeldBy(QProcess& process) const {
        // The lock does not tell who holds it, so nothing but `process` may be using the keyboard
        // here.
        while (lockIsFree()) {
            // The 1 ms wait paces the loop as well as noticing the end. The state is asked first
            // because waitForFinished() returns false for a process that has already ended.
            if (process.state() == QProcess::NotRunning || process.waitForFinished(1)) {
                return false;
            }
        }
        return true;
    }

    // The factory configuration with key 0 of layer 0 and the idle time changed.
    QString writeConfig(const char* name, std::uint32_t key, int idleTime) const {
        QFile factory(path("factory.config"));
        EXPECT_TRUE(factory.open(QIODevice::ReadOnly));
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(factory.readAll().toStdString());
        json["config"]["keymap"]["layerMap"]["0"][0]["parameter1"] = key;
        json["config"]["deviceConfig"]["idleTime"] = idleTime;
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Closing is left to the destructor, which flushes the file before the caller can hand its
        // path to a process.
        file.write(QByteArray::fromStdString(json.dump()));
        return path(name);
    }
    static model::RuzedorConfig configIn(const QString& file) {
        QFile opened(file);
        EXPECT_TRUE(opened.open(QIODevice::ReadOnly)) << file.toStdString();
        return config::decodeConfigFile(opened.readAll()).config;
    }

    // An upload of key C with the idle time of 45 s, running; the keyboard held key B before.
    std::unique_ptr<QProcess> startUploadOverAnother() {
        // Key B marks the state before the upload under test: a keymap that was read too early
        // shows key B afterwards, a current one key C.
        EXPECT_EQ(cli({QStringLiteral("upload"), writeConfig("b.config", keyB, 45000)}).exitCode, 0);
        // No backup: the upload's first connection is then its write.
        auto upload = start(
            {QStringLiteral("--no-backup"), QStringLiteral("upload"), writeConfig("c.config", keyC, 45000)});
        EXPECT_TRUE(awaitKeyboardHeldBy(*upload));
        return upload;
    }

private:
    QTemporaryDir dir_;
};

TEST_F(CliTwoProcessTest, AResetDuringAnUploadWaitsAndKeepsTheUploadedKeymap) {
    auto upload = startUploadOverAnother();
    const CliRun reset =
        cli({QStringLiteral("--no-backup"), QStringLiteral("reset"), QStringLiteral("device")});
    const CliRun uploaded = finish(*upload);

    EXPECT_EQ(uploaded.exitCode, 0) << uploaded.err.toStdString();
    EXPECT_EQ(reset.exitCode, 0) << reset.err.toStdString();
    EXPECT_EQ(reset.out, QStringLiteral("Success!\n"));
    const vk::KeyboardState stored = storedState();
    EXPECT_EQ(firstKey(stored.keymap), keyC) << "the reset wrote no stale copy over the upload";
    // Shows that the reset came last: the upload would have left its idle time of 45000.
    EXPECT_EQ(stored.deviceConfig, (model::DeviceConfig{10000, 600000, true}));
}

TEST_F(CliTwoProcessTest, ADownloadDuringAnUploadGetsTheUploadedConfiguration) {
    auto upload = startUploadOverAnother();
    const CliRun download = cli({QStringLiteral("download"), path("during.config")});
    const CliRun uploaded = finish(*upload);

    EXPECT_EQ(uploaded.exitCode, 0) << uploaded.err.toStdString();
    ASSERT_EQ(download.exitCode, 0) << download.err.toStdString();
    EXPECT_EQ(configIn(path("during.config")).keymap, storedState().keymap);
    // Equality alone would also hold for two keymaps with key B, so the key itself is checked.
    EXPECT_EQ(firstKey(storedState().keymap), keyC);
}

TEST_F(CliTwoProcessTest, APollingProcessWaitsForAnUploadAndThenWritesOnTopOfIt) {
    // This process plays the desktop application: its keyboard was loaded before the upload.
    const vk::KeyboardEnvironment environment =
        vk::openKeyboardEnvironment(QString::fromStdString(keyboardFile().string()));
    ASSERT_TRUE(environment.error.isEmpty()) << environment.error.toStdString();
    link::HidKeyboardService::Options options;
    // Has to be the runtime folder the child processes get, or this process and the upload would
    // lock different files and not wait for each other.
    options.lockFolder = path("run").toStdString();
    const auto service =
        std::make_shared<link::HidKeyboardService>(environment.hidApi, steadyClock(), options);
    const link::KeyboardConfigIo keyboard(service);

    auto upload = startUploadOverAnother();
    while (upload->state() != QProcess::NotRunning && !upload->waitForFinished(20)) {
        const link::OnlineStatus status = link::pollOnlineStatus(*service);
        // A poll that waited through a whole connection of the upload reports the keyboard busy;
        // nothing else may go wrong.
        if (!status.isOnline) {
            EXPECT_EQ(status.error->kind(), model::KeyboardErrorType::deviceBusy)
                << status.toString().toStdString();
        }
    }
    const CliRun uploaded = finish(*upload);
    ASSERT_EQ(uploaded.exitCode, 0) << uploaded.err.toStdString();

    const model::RuzedorConfig seen = keyboard.readConfigAll();
    keyboard.deleteDeviceConfig(seen);

    EXPECT_EQ(firstKey(seen.keymap), keyC) << "the poller's keyboard caught up with the upload";
    EXPECT_EQ(firstKey(storedState().keymap), keyC) << "its write kept the uploaded keymap";
    EXPECT_EQ(storedState().deviceConfig, (model::DeviceConfig{10000, 600000, true}));
}

TEST_F(CliTwoProcessTest, AnUploadKilledAtAnyMomentLeavesAUsableKeyboard) {
    QElapsedTimer whole;
    whole.start();
    ASSERT_EQ(cli({QStringLiteral("upload"), writeConfig("b.config", keyB, 45000)}).exitCode, 0);
    // Covers the start of the process as well as the transfer, so the moments drawn below reach
    // from before the first command to about the end of an upload.
    const qint64 uploadMilliseconds = whole.elapsed();
    const QString configs[] = {writeConfig("c.config", keyC, 30000), writeConfig("d.config", keyD, 60000)};

    // The moments depend on uploadMilliseconds as well as on the seed, so each round's trace also
    // states its own moment.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> moment(0, uploadMilliseconds);
    const QDir backups(path("data/Ruzedor/ruzedor-tool/backups"));
    for (int round = 0; round < 32; ++round) {
        const qint64 killAfter = moment(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(killAfter) +
                     " ms");
        auto upload = start({QStringLiteral("upload"), configs[round % 2]});
        // Returns early when the upload ends first; kill() then has nothing to do. A drawn 0
        // becomes 1 ms.
        upload->waitForFinished(static_cast<int>(std::max<qint64>(killAfter, 1)));
        upload->kill();
        // The checks below need the process to be gone, and kill() does not wait for that.
        upload->waitForFinished();

        ASSERT_NO_THROW(storedState());
        // A killed process runs no cleanup of its own, so the lock must not depend on any.
        EXPECT_TRUE(lockIsFree());
        // Hidden files are listed too, so that a temporary file left by a broken-off backup is
        // found by its suffix.
        for (const QFileInfo& file : backups.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            EXPECT_EQ(file.suffix(), QStringLiteral("config")) << file.fileName().toStdString();
            EXPECT_NO_THROW(configIn(file.filePath())) << file.fileName().toStdString();
        }
        const CliRun download = cli({QStringLiteral("download"), path("after.config")});
        ASSERT_EQ(download.exitCode, 0) << download.err.toStdString();
        // The kill can fall before, within or after the write, so no particular keymap is
        // expected, only that the tool reads what the file holds.
        EXPECT_EQ(configIn(path("after.config")).keymap, storedState().keymap);
    }
}

} // namespace
} // namespace ruzedor::cli
