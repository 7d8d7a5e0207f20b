#include "keyboard_link/device_lock_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <QCryptographicHash>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ruzedor::link {

namespace {

// Short enough not to add noticeably to an operation, long enough not to keep a core busy.
constexpr std::chrono::milliseconds retryPause{5};

[[noreturn]] void fail(const std::filesystem::path& path, const char* what, int error) {
    throw DeviceLockError("lock file " + path.string() + ": " + what + " (" + std::strerror(error) + ")");
}

// The fallback folder under /tmp, which any user can create first.
std::filesystem::path privateTemporaryFolder() {
    const uid_t user = getuid();
    const std::filesystem::path folder = "/tmp/ruzedor-tool-" + std::to_string(user);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        fail(folder, "cannot be made", errno);
    }
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0) {
        fail(folder, "cannot be examined", errno);
    }
    if (!S_ISDIR(status.st_mode) || status.st_uid != user || (status.st_mode & 0077) != 0) {
        throw DeviceLockError("lock folder " + folder.string() + " is not a private folder of this user");
    }
    return folder;
}

// Tries the lock until `deadline`: 0 once held, EWOULDBLOCK when still held by another at the
// deadline, or the error that made locking fail.
int waitForLock(int descriptor, Clock& clock, Clock::TimePoint deadline) {
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return errno;
        }
        const Clock::TimePoint now = clock.now();
        if (now >= deadline) {
            return EWOULDBLOCK;
        }
        clock.sleepFor(std::min<Clock::Duration>(retryPause, deadline - now));
    }
    return 0;
}

// Whether `file` still names the open file behind `descriptor`.
bool namesOpenFile(const std::filesystem::path& file, int descriptor) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(file.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

std::optional<DeviceLockFile> DeviceLockFile::acquire(const std::filesystem::path& file, Clock& clock,
                                                      Clock::TimePoint deadline) {
    while (true) {
        // Not inherited by programs this process starts, which would otherwise keep the lock alive.
        const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor < 0) {
            fail(file, "cannot be opened", errno);
        }
        const int outcome = waitForLock(descriptor, clock, deadline);
        if (outcome == 0 && namesOpenFile(file, descriptor)) {
            return DeviceLockFile(file, descriptor);
        }
        ::close(descriptor);
        if (outcome == EWOULDBLOCK) {
            return std::nullopt;
        }
        if (outcome != 0) {
            fail(file, "cannot be locked", outcome);
        }
        // The holder before removed this file as it let go; the lock is now the new file's.
    }
}

DeviceLockFile::DeviceLockFile(DeviceLockFile&& other) noexcept
    : path_(std::move(other.path_))
    , descriptor_(std::exchange(other.descriptor_, -1)) {}

DeviceLockFile& DeviceLockFile::operator=(DeviceLockFile&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::unlink(path_.c_str());
            ::close(descriptor_);
        }
        path_ = std::move(other.path_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

DeviceLockFile::~DeviceLockFile() {
    if (descriptor_ >= 0) {
        // Removed while still locked, so nobody can take this file's lock and think it holds
        // the device; closing the only descriptor then releases the lock.
        ::unlink(path_.c_str());
        ::close(descriptor_);
    }
}

std::filesystem::path deviceLockFilePath(const std::filesystem::path& folder, std::string_view key) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray(key.data(), static_cast<qsizetype>(key.size())),
                                 QCryptographicHash::Sha256)
            .toHex();
    return folder / ("ruzedor-keyboard-" + hash.toStdString() + ".lock");
}

std::filesystem::path runtimeLockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr) {
        const std::filesystem::path folder(runtime);
        std::error_code error;
        if (folder.is_absolute() && std::filesystem::is_directory(folder, error)) {
            return folder;
        }
    }
    return privateTemporaryFolder();
}

} // namespace ruzedor::link
