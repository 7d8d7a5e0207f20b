#pragma once

#include "base/clock.h"
#include "keyboard_link/device_access.h"
#include "keyboard_link/device_discovery.h"
#include "keyboard_link/device_lock_file.h"
#include "keyboard_link/hid_api.h"
#include "keyboard_link/hid_device.h"
#include "keyboard_link/hid_raw_packet.h"
#include "keyboard_link/keyboard_connection.h"
#include "keyboard_link/keyboard_hold.h"
#include "keyboard_link/keyboard_lock.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <QString>
#include <thread>
#include <vector>

namespace ruzedor::link {

// The keyboard's USB transport: finds the keyboard among the HID interfaces, serialises all
// connections through the keyboard lock (among this process's threads) and the device's lock file
// (among processes, within one shared wait), and moves one request report and one response report
// per exchange. Every call blocks; callers run them on a worker thread, never on the UI thread.
class HidKeyboardService {
public:
    static constexpr std::chrono::milliseconds lockWait{3000};
    // A keyboard answers within a few milliseconds; a second without an answer means it will not.
    static constexpr std::chrono::milliseconds defaultResponseTimeout{1000};

    struct Options {
        std::chrono::milliseconds responseTimeout = defaultResponseTimeout;
        // Consulted when an open fails, to tell a missing udev rule from other failures.
        AccessProbe accessDenied = fileAccessDenied;
        // Where the devices' lock files go; empty for the user's runtime folder.
        std::filesystem::path lockFolder;
    };

    // Initialises the library; throws HidException with the library's text when it refuses.
    HidKeyboardService(HidApi api, std::shared_ptr<Clock> clock);
    HidKeyboardService(HidApi api, std::shared_ptr<Clock> clock, Options options);
    HidKeyboardService(const HidKeyboardService&) = delete;
    HidKeyboardService& operator=(const HidKeyboardService&) = delete;

    // Every HID interface of the system, in the library's order.
    std::vector<HidDevice> enumerate() const;

    // The one supported keyboard, locked and opened, for reading. Throws model::KeyboardException
    // (deviceNotFound, multipleDevices, deviceBusy, deviceOpenError when the lock file cannot be
    // used, hidException).
    KeyboardConnection openConnection();
    // The same for writing and resetting: only the keyboard's own product id is accepted.
    KeyboardConnection openConnectionForWrite();
    // The keyboard at `path` (or of that serial number), for reading, whatever was chosen.
    KeyboardConnection openConnectionTo(const QString& path);

    // Locks the keyboard that a connection for `purpose` would go to, for one operation of several
    // connections, with the same wait and lock errors as a connection's open. Nothing when no
    // keyboard can be chosen: the operation's first connection then fails in its own words. Until
    // the hold ends, the calling thread's connections go to that keyboard without locking again
    // (deviceNotFound when it is gone); other threads and processes wait for the hold.
    std::optional<KeyboardHold> holdKeyboard(OpenPurpose purpose);

    // The keyboard that connections go to (a device path or serial number, matched exactly) when
    // several are connected; none keeps the one-keyboard rule. Safe from any thread; a connection
    // already open keeps its keyboard.
    void setChosenDevice(std::optional<QString> pathOrSerial);
    std::optional<QString> chosenDevice() const;

    // Sends `request` and returns the keyboard's response. Throws model::KeyboardException
    // hidException when the library fails, timeout when no response arrives in time.
    HidRawPacket exchange(KeyboardConnection& connection, const HidRawPacket& request);

    // Closes the device and releases the lock; harmless on a connection already closed.
    void closeConnection(KeyboardConnection& connection) noexcept;

    Clock& clock() const { return *clock_; }
    const std::shared_ptr<Clock>& sharedClock() const { return clock_; }
    std::chrono::milliseconds responseTimeout() const { return options_.responseTimeout; }
    KeyboardLock& keyboardLock() { return lock_; }

private:
    friend class KeyboardHold;
    KeyboardConnection open(OpenPurpose purpose, const std::optional<QString>& wanted);
    // The held keyboard's path when the calling thread holds one.
    std::optional<QString> heldByThisThread() const;
    void endHold() noexcept;
    KeyboardLock::Lease lockInProcess(Clock::TimePoint deadline);
    std::optional<DeviceLockFile> lockAcrossProcesses(const HidDevice& device, Clock::TimePoint deadline);
    hid_device* openDevice(const HidDevice& device);
    void writeReport(const KeyboardConnection& connection, const HidRawPacket& request);
    HidRawPacket readReport(const KeyboardConnection& connection);
    [[noreturn]] void failWithDeviceError(const KeyboardConnection& connection) const;
    // The library's text for a failure of the device at `path`, or, when the library has no
    // reason to give ("Success" with errno 0, or nothing), what can be told for certain.
    QString failureReason(const QString& libraryText, const QString& path) const;

    HidApi api_;
    std::shared_ptr<Clock> clock_;
    Options options_;
    KeyboardLock lock_;
    // The library keeps its non-device error text in one global; enumeration and opening, which
    // set it, run one at a time. Device calls are made only by the lock's holder.
    mutable std::mutex libraryMutex_;
    mutable std::mutex choiceMutex_;
    std::optional<QString> chosen_;
    mutable std::mutex holdMutex_;
    std::optional<std::thread::id> holdingThread_;
    QString heldPath_;
};

} // namespace ruzedor::link
