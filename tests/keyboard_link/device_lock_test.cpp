// The device's lock file: one holder among all open files (and so among processes), the wait on
// the injectable clock, freedom after a crash, and the transport holding it for a connection or
// for an operation of several connections.
#include "keyboard_failure.h"
#include "keyboard_link/device_lock_file.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "manual_clock.h"
#include "model/keyboard/keyboard_error.h"
#include "qstring_printer.h"
#include "scripted_hid.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ruzedor::link {
namespace {

using namespace std::chrono_literals;
using model::KeyboardErrorType;
using model::KeyboardException;
using testing::failureOf;
using testing::ScriptedHid;

// Gives each test its own lock folder, one manual clock and one scripted device. Services made
// here and the direct lock calls share that clock, so its elapsed time adds up every wait of the
// test.
class DeviceLockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    std::filesystem::path folder() const { return folder_.path().toStdString(); }
    // Uses the scripted keyboard's path as the key, the same key that makeService() hands to the
    // transport. Test and service therefore compete for one file.
    std::filesystem::path lockFile() const {
        return deviceLockFilePath(folder(), ScriptedHid::keyboard().path);
    }

    // Whether nobody holds the lock on `file` right now.
    bool isFree(const std::filesystem::path& file) const {
        // A deadline of "now" allows an attempt but no waiting. The lock won by the probe is a
        // temporary and is released before the function returns, so asking does not change the
        // answer.
        return DeviceLockFile::acquire(file, *clock, clock->now()).has_value();
    }

    // The lock key is set on a copy of the API. Without it the transport takes no lock file at
    // all, as the last test shows.
    std::unique_ptr<HidKeyboardService> makeService(std::filesystem::path lockFolder) {
        HidApi api = hid.api();
        api.deviceLockKey = [](const char* path) { return std::string(path); };
        HidKeyboardService::Options options;
        options.lockFolder = std::move(lockFolder);
        return std::make_unique<HidKeyboardService>(api, clock, options);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    ScriptedHid hid;

private:
    QTemporaryDir folder_;
};

TEST_F(DeviceLockTest, ASecondHolderWaitsOnTheClockGetsNothingAtTheDeadlineAndTheLockAfterRelease) {
    std::optional<DeviceLockFile> first = DeviceLockFile::acquire(lockFile(), *clock, clock->now());
    ASSERT_TRUE(first);

    const auto start = clock->elapsed();
    // Waiting for the lock file moves the manual clock forward by itself, so three seconds pass
    // here without a real delay or a second thread.
    EXPECT_FALSE(DeviceLockFile::acquire(lockFile(), *clock, clock->now() + 3s));
    EXPECT_EQ(clock->elapsed() - start, 3s) << "the whole wait passed on the manual clock";

    first.reset();
    EXPECT_TRUE(isFree(lockFile()));
}

TEST_F(DeviceLockTest, AProcessKilledWhileHoldingTheLockLeavesItFree) {
    // The pipe lets the parent wait until the child has tried for the lock; checking earlier could
    // find the file still free.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // After the fork the child works on its own copy of memory, so it uses a clock of its own
        // and reports only through the pipe.
        ManualClock childClock;
        const auto held = DeviceLockFile::acquire(lockFile(), childClock, childClock.now());
        const char heldFlag = held ? '1' : '0';
        [[maybe_unused]] const auto written = write(ready[1], &heldFlag, 1);
        // Keeps the lock held until SIGKILL arrives. That signal runs no destructors, so only the
        // system can release the lock.
        pause();
        // Ends the child without running the parent's copied cleanup, such as removing the
        // temporary folder, should pause() ever return.
        _exit(0);
    }
    char flag = 0;
    ASSERT_EQ(read(ready[0], &flag, 1), 1);
    ASSERT_EQ(flag, '1');
    EXPECT_FALSE(isFree(lockFile())) << "held by the child";

    kill(child, SIGKILL);
    // kill() only sends the signal; the lock is certain to be gone once the child has been waited
    // for.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);

    EXPECT_TRUE(isFree(lockFile()));
}

TEST_F(DeviceLockTest, LockFileNamesStayInTheFolderAndDifferForEveryKey) {
    // The keys include one that is a prefix of another, some that climb out of the folder and one
    // with spaces and slashes.
    const std::string keys[] = {"/dev/hidraw3",
                                "/dev/hidraw30",
                                "../../../etc/passwd",
                                "a/../../b",
                                "virtual keyboard /home/a b/kb.json",
                                ""};
    std::set<std::filesystem::path> names;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const std::filesystem::path file = deviceLockFilePath(folder(), key);
        EXPECT_EQ(file.parent_path(), folder());
        EXPECT_EQ(file.filename().string().find(".."), std::string::npos);
        EXPECT_EQ(file, deviceLockFilePath(folder(), key)) << "every process finds the same file";
        names.insert(file);
    }
    // Two keys sharing a file name would make the set smaller than the list of keys, and two
    // devices would then block each other.
    EXPECT_EQ(names.size(), std::size(keys));
}

TEST_F(DeviceLockTest, RuntimeFolderIsXdgRuntimeDirOrAPrivateFolderOfTheUser) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // Copied into a string because the pointer from getenv() may not survive the setenv() calls
    // below.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

    setenv("XDG_RUNTIME_DIR", folder().c_str(), 1);
    EXPECT_EQ(runtimeLockFolder(), folder());

    // A relative path and an absolute one that does not exist are both turned down in favour of
    // the folder under /tmp.
    for (const char* unusable : {"relative/run", "/nonexistent/run/user"}) {
        SCOPED_TRACE(unusable);
        setenv("XDG_RUNTIME_DIR", unusable, 1);
        const std::filesystem::path fallback = runtimeLockFolder();
        struct stat status {};
        // lstat() does not follow links, so a symbolic link at this path would fail the directory
        // check.
        ASSERT_EQ(lstat(fallback.c_str(), &status), 0);
        EXPECT_EQ(fallback, "/tmp/ruzedor-tool-" + std::to_string(getuid()));
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        // The mask leaves the permission bits: full access for the owner, none for group and
        // others.
        EXPECT_EQ(status.st_mode & 0777, 0700U);
    }

    // The environment belongs to the whole process, so later tests would otherwise see the changed
    // value.
    if (previous) {
        setenv("XDG_RUNTIME_DIR", previous->c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
}

TEST_F(DeviceLockTest, AConnectionHoldsTheDeviceLockFromOpenToClose) {
    auto service = makeService(folder());
    {
        KeyboardConnection connection = service->openConnection();
        EXPECT_FALSE(isFree(lockFile()));
        service->closeConnection(connection);
        EXPECT_TRUE(isFree(lockFile()));
    }
    // The failure now comes from opening the device, which happens after the lock file was taken;
    // the lock must not stay behind with the exception.
    hid.openFails = true;
    EXPECT_EQ(failureOf([&] { service->openConnection(); }).kind(), KeyboardErrorType::hidException);
    EXPECT_TRUE(isFree(lockFile())) << "a failed open gives the lock back";
}

TEST_F(DeviceLockTest, ADeviceHeldByAnotherProcessMakesTheOpenBusyAfterThreeSeconds) {
    auto service = makeService(folder());
    // Another open file of the lock, as another process would have.
    const auto other = DeviceLockFile::acquire(lockFile(), *clock, clock->now());
    ASSERT_TRUE(other);

    const KeyboardException failure = failureOf([&] { service->openConnectionForWrite(); });

    EXPECT_EQ(failure.kind(), KeyboardErrorType::deviceBusy);
    // The open used up its full wait before giving up. This thread did not move the clock itself;
    // the wait for the file did.
    EXPECT_EQ(clock->elapsed(), 3s);
    EXPECT_TRUE(hid.openedPaths.empty()) << "the device was never opened";
    EXPECT_EQ(service->keyboardLock().queueLength(), 0) << "the thread lock was given back";
}

TEST_F(DeviceLockTest, BothLocksShareOneThreeSecondWait) {
    auto service = makeService(folder());
    const auto other = DeviceLockFile::acquire(lockFile(), *clock, clock->now());
    // Held first, so the open below gets stuck on the thread lock before it ever reaches the lock
    // file.
    std::optional<KeyboardLock::Lease> threadHolder = service->keyboardLock().acquire();
    auto open = std::async(std::launch::async, [&] { return failureOf([&] { service->openConnection(); }); });
    // The clock may move only once the other thread is waiting; moved earlier, the two seconds
    // would not count against its deadline.
    ASSERT_TRUE(clock->awaitWaiters(1));

    clock->advance(2s);
    // Two of the three seconds are gone when the thread lock becomes free. The wait for the still
    // held file gets the remaining one, 2 s + 1 s = 3 s; a fresh wait would end at 5 s.
    threadHolder.reset();

    EXPECT_EQ(open.get().kind(), KeyboardErrorType::deviceBusy);
    EXPECT_EQ(clock->elapsed(), 3s) << "not three more seconds for the lock file";
}

TEST_F(DeviceLockTest, AHoldKeepsBothLocksAcrossTheConnectionsOfItsThread) {
    auto service = makeService(folder());
    // Taken for reading, yet the connections below open for writing: the hold covers its thread
    // whatever the purpose of each connection.
    std::optional<KeyboardHold> hold = service->holdKeyboard(OpenPurpose::read);
    ASSERT_TRUE(hold);
    for (int connectionNumber = 0; connectionNumber < 2; ++connectionNumber) {
        KeyboardConnection connection = service->openConnectionForWrite();
        EXPECT_TRUE(connection.isOpen());
        service->closeConnection(connection);
        EXPECT_FALSE(isFree(lockFile())) << "no other process between the hold's connections";
        // The queue length counts the holder too, so 1 means held with nobody waiting, and 0 means
        // free.
        EXPECT_EQ(service->keyboardLock().queueLength(), 1) << "nor another thread";
    }
    EXPECT_EQ(hid.openedPaths.size(), 2U);

    // A hold belongs to the thread that took it. From another thread the open has to queue for the
    // thread lock and runs out of time.
    auto otherThread =
        std::async(std::launch::async, [&] { return failureOf([&] { service->openConnection(); }); });
    ASSERT_TRUE(clock->awaitWaiters(1));
    clock->advance(3s);
    EXPECT_EQ(otherThread.get().kind(), KeyboardErrorType::deviceBusy);

    hold.reset();
    EXPECT_TRUE(isFree(lockFile()));
    EXPECT_EQ(service->keyboardLock().queueLength(), 0);
    KeyboardConnection after = service->openConnection();
    EXPECT_FALSE(isFree(lockFile())) << "connections lock again once the hold has ended";
}

TEST_F(DeviceLockTest, AHoldOfABusyKeyboardFailsLikeAnOpen) {
    auto service = makeService(folder());
    const auto other = DeviceLockFile::acquire(lockFile(), *clock, clock->now());

    EXPECT_EQ(failureOf([&] { service->holdKeyboard(OpenPurpose::read); }).kind(),
              KeyboardErrorType::deviceBusy);
    // Checked before the next open, which waits three seconds more on the same clock.
    EXPECT_EQ(clock->elapsed(), 3s);
    EXPECT_EQ(service->keyboardLock().queueLength(), 0);
    // Had the failed hold been remembered for this thread, this open would skip the locks and
    // succeed.
    EXPECT_EQ(failureOf([&] { service->openConnection(); }).kind(), KeyboardErrorType::deviceBusy)
        << "a failed hold leaves no hold behind";
}

TEST_F(DeviceLockTest, WithoutAKeyboardThereIsNothingToHold) {
    auto service = makeService(folder());
    hid.devices.clear();

    // With no device the hold comes back empty instead of throwing, and the thread lock is free
    // again.
    EXPECT_FALSE(service->holdKeyboard(OpenPurpose::read));
    EXPECT_EQ(service->keyboardLock().queueLength(), 0);
    EXPECT_EQ(failureOf([&] { service->openConnectionForWrite(); }).kind(),
              KeyboardErrorType::deviceNotFoundForWrite)
        << "the operation's own connection says what is missing";
}

TEST_F(DeviceLockTest, ALockFileThatCannotBeMadeFailsTheOpenNamingIt) {
    // The folder does not exist, so the lock file cannot be created. That is reported as an open
    // error and not as a busy device.
    auto service = makeService(folder() / "missing");

    const KeyboardException failure = failureOf([&] { service->openConnection(); });

    EXPECT_EQ(failure.kind(), KeyboardErrorType::deviceOpenError);
    const QString detail = failure.detail().value_or(QString());
    EXPECT_TRUE(detail.contains(QStringLiteral("missing"))) << detail.toStdString();
    EXPECT_TRUE(hid.openedPaths.empty());
    EXPECT_EQ(service->keyboardLock().queueLength(), 0);
}

TEST_F(DeviceLockTest, ADeviceWithoutALockKeyNeedsNoLockFile) {
    HidKeyboardService::Options options;
    options.lockFolder = folder() / "missing";
    // Uses the scripted API without a lock key, and the same missing folder that makes the open
    // fail in the test above. Success here shows that the lock file was not even tried.
    HidKeyboardService service(hid.api(), clock, options);

    KeyboardConnection connection = service.openConnection();

    EXPECT_TRUE(connection.isOpen());
}

} // namespace
} // namespace ruzedor::link
