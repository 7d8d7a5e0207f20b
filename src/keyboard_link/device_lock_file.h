#pragma once

#include "base/clock.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace ruzedor::link {

// A lock file that cannot be made or opened; the message names the file and the reason.
class DeviceLockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lock that keeps one keyboard to one process at a time: an advisory flock on a lock file
// named after the device. A file in the user's runtime folder rather than the hidraw node itself:
// the same lock then serves the virtual keyboard, which has no node, and taking it never opens
// the node a second time (every open node receives a copy of each input report). The kernel
// drops the lock with the last descriptor, so a process that crashes or is killed never leaves
// it held. The holder removes the file as it lets go, so no lock files pile up; whoever then
// gets the lock of a removed file tries again on the file now under that name.
class DeviceLockFile {
public:
    // Takes the lock on `file` (created when missing), trying again every few milliseconds on
    // `clock` until `deadline`; nothing when another open file still holds it then. Throws
    // DeviceLockError when the file cannot be opened.
    static std::optional<DeviceLockFile> acquire(const std::filesystem::path& file, Clock& clock,
                                                 Clock::TimePoint deadline);

    DeviceLockFile(DeviceLockFile&& other) noexcept;
    DeviceLockFile& operator=(DeviceLockFile&& other) noexcept;
    DeviceLockFile(const DeviceLockFile&) = delete;
    DeviceLockFile& operator=(const DeviceLockFile&) = delete;
    // Gives the lock back.
    ~DeviceLockFile();

    const std::filesystem::path& path() const { return path_; }

private:
    DeviceLockFile(std::filesystem::path path, int descriptor)
        : path_(std::move(path))
        , descriptor_(descriptor) {}

    std::filesystem::path path_;
    int descriptor_;
};

// The lock file in `folder` for the device known by `key` (a device path, a state file). The name
// is a hash of the key, so no key can reach outside the folder or collide with another's file.
std::filesystem::path deviceLockFilePath(const std::filesystem::path& folder, std::string_view key);

// Where this user's lock files live: $XDG_RUNTIME_DIR when it names an absolute folder, else
// /tmp/ruzedor-tool-<uid>, made with mode 0700 and accepted only while it is a real folder of this
// user that nobody else can enter (another user could plant a folder or a link there first).
// Throws DeviceLockError when neither can be used.
std::filesystem::path runtimeLockFolder();

} // namespace ruzedor::link
