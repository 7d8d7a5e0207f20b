/*
 * Finds, locks, opens and closes the keyboard and moves its reports through the HidApi table. An
 * open enumerates the interfaces, selects one, takes the in-process lease, then the device's lock
 * file, and then opens the path; closeConnection undoes these steps in reverse. A thread that
 * holds the keyboard skips both locks, because its hold already owns them. libraryMutex_ covers
 * the calls that share the library's global error text, while choiceMutex_ and holdMutex_ guard
 * the chosen device and the record of the hold. Library failures during an open or an exchange
 * surface as KeyboardException, those of initialisation as HidException.
 */
#include "keyboard_link/hid_keyboard_service.h"

#include "base/log.h"
#include "keyboard_link/hid_exception.h"
#include "model/keyboard/keyboard_error.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace ruzedor::link {

namespace {

using model::KeyboardErrorType;
using model::KeyboardException;

KeyboardException hidFailure(const QString& detail) {
    return KeyboardException(KeyboardErrorType::hidException, detail);
}

} // namespace

HidKeyboardService::HidKeyboardService(HidApi api, std::shared_ptr<Clock> clock)
    : HidKeyboardService(std::move(api), std::move(clock), Options{}) {}

// lock_ is given the member clock_, because the parameter has already been moved from; clock_ must
// therefore stay declared before lock_.
HidKeyboardService::HidKeyboardService(HidApi api, std::shared_ptr<Clock> clock, Options options)
    : api_(std::move(api))
    , clock_(std::move(clock))
    , options_(std::move(options))
    , lock_(clock_, lockWait) {
    std::lock_guard guard(libraryMutex_);
    if (api_.init() == -1) {
        const QString libraryText = textFromWide(api_.error(nullptr));
        throw HidException(givesNoReason(libraryText) ? qtTrId("core.error.hidNoReason") : libraryText);
    }
    logging::debug(QStringLiteral("hid_init done"));
}

// Zero for both ids matches every device in hidapi. The records are copied before the list is
// freed, and a null list gives an empty vector. libraryMutex_ is not recursive, so a caller must
// not hold it here.
std::vector<HidDevice> HidKeyboardService::enumerate() const {
    std::lock_guard guard(libraryMutex_);
    hid_device_info* head = api_.enumerate(0, 0);
    std::vector<HidDevice> devices = hidDevicesFromList(head);
    api_.freeEnumeration(head);
    return devices;
}

KeyboardConnection HidKeyboardService::openConnection() {
    return open(OpenPurpose::read, chosenDevice());
}

KeyboardConnection HidKeyboardService::openConnectionForWrite() {
    return open(OpenPurpose::write, chosenDevice());
}

// The chosen device is not consulted, but a hold still applies: while this thread holds one
// keyboard, asking for another one's path throws deviceNotFound.
KeyboardConnection HidKeyboardService::openConnectionTo(const QString& path) {
    return open(OpenPurpose::read, path);
}

void HidKeyboardService::setChosenDevice(std::optional<QString> pathOrSerial) {
    std::lock_guard guard(choiceMutex_);
    chosen_ = std::move(pathOrSerial);
}

// Returns a copy, so an open that has already read the choice is not disturbed by a later
// setChosenDevice.
std::optional<QString> HidKeyboardService::chosenDevice() const {
    std::lock_guard guard(choiceMutex_);
    return chosen_;
}

KeyboardConnection HidKeyboardService::open(OpenPurpose purpose, const std::optional<QString>& wanted) {
    HidDevice device = selectKeyboard(enumerate(), purpose, wanted);
    // Under a hold the connection carries neither lease nor lock file, so closing it leaves the
    // keyboard locked for the operation's next connection.
    if (const std::optional<QString> held = heldByThisThread()) {
        // The operation's keyboard is already locked; another keyboard is not its to talk to.
        if (device.path != *held) {
            throw KeyboardException(purpose == OpenPurpose::write ? KeyboardErrorType::deviceNotFoundForWrite
                                                                  : KeyboardErrorType::deviceNotFound);
        }
        hid_device* handle = openDevice(device);
        logging::debug(QStringLiteral("Device opened: ") + device.toString());
        return KeyboardConnection(this, std::move(device), handle, std::nullopt, std::nullopt);
    }
    // One wait for both locks, so a busy keyboard fails after the same time whoever holds it.
    const Clock::TimePoint deadline = clock_->now() + lockWait;
    KeyboardLock::Lease lease = lockInProcess(deadline);
    // The deadline is a point in time, not a fresh wait: if the lease took 2000 ms of the 3000 ms,
    // the lock file gets the remaining 1000 ms.
    std::optional<DeviceLockFile> deviceLock = lockAcrossProcesses(device, deadline);
    // The locks' destructors give them back if opening fails.
    hid_device* handle = openDevice(device);
    logging::debug(QStringLiteral("Device opened: ") + device.toString());
    return KeyboardConnection(this, std::move(device), handle, std::move(lease), std::move(deviceLock));
}

std::optional<KeyboardHold> HidKeyboardService::holdKeyboard(OpenPurpose purpose) {
    // There is a single hold record and endHold clears it entirely, so holds cannot nest.
    if (heldByThisThread()) {
        throw std::logic_error("The keyboard is already held by this thread.");
    }
    HidDevice device;
    // Only the selection is inside the try. A busy keyboard or an unusable lock file still throws,
    // instead of passing for "no keyboard to hold".
    try {
        device = selectKeyboard(enumerate(), purpose, chosenDevice());
    } catch (const KeyboardException& error) {
        logging::debug(QStringLiteral("No keyboard to hold: ") + error.toString());
        return std::nullopt;
    }
    const Clock::TimePoint deadline = clock_->now() + lockWait;
    KeyboardLock::Lease lease = lockInProcess(deadline);
    std::optional<DeviceLockFile> deviceLock = lockAcrossProcesses(device, deadline);
    {
        // Recorded only once both locks are owned: if either wait throws, no record stays behind
        // that would let this thread open connections without locking.
        std::lock_guard guard(holdMutex_);
        holdingThread_ = std::this_thread::get_id();
        heldPath_ = device.path;
    }
    logging::debug(QStringLiteral("Keyboard held: ") + device.path);
    return std::optional<KeyboardHold>(
        KeyboardHold(this, std::move(device), std::move(lease), std::move(deviceLock)));
}

std::optional<QString> HidKeyboardService::heldByThisThread() const {
    std::lock_guard guard(holdMutex_);
    // An empty holdingThread_ compares unequal to every thread id, so "nobody holds" and "another
    // thread holds" both end here.
    if (holdingThread_ != std::this_thread::get_id()) {
        return std::nullopt;
    }
    return heldPath_;
}

// Clears the record only; the lease and the lock file belong to the KeyboardHold. From here on the
// thread's connections take their own locks again.
void HidKeyboardService::endHold() noexcept {
    std::lock_guard guard(holdMutex_);
    holdingThread_.reset();
    heldPath_.clear();
}

// Taken before the lock file, so this process's threads queue here first and only the lease's
// owner goes on to compete with other processes.
KeyboardLock::Lease HidKeyboardService::lockInProcess(Clock::TimePoint deadline) {
    std::optional<KeyboardLock::Lease> lease = lock_.acquire(deadline);
    if (!lease) {
        logging::warning(QStringLiteral("Can not acquire lock object"));
        throw KeyboardException(KeyboardErrorType::deviceBusy);
    }
    logging::debug(QStringLiteral("get lock object:%1").arg(lease->id()));
    return std::move(*lease);
}

std::optional<DeviceLockFile> HidKeyboardService::lockAcrossProcesses(const HidDevice& device,
                                                                      Clock::TimePoint deadline) {
    const std::string key = api_.deviceLockKey ? api_.deviceLockKey(device.path.toUtf8().constData()) : "";
    // An empty result here means that no file lock is needed, and the open goes on with the lease
    // alone. An empty result from acquire below means that the deadline passed, which is
    // deviceBusy.
    if (key.empty()) {
        return std::nullopt;
    }
    std::optional<DeviceLockFile> lock;
    try {
        const std::filesystem::path folder =
            options_.lockFolder.empty() ? runtimeLockFolder() : options_.lockFolder;
        lock = DeviceLockFile::acquire(deviceLockFilePath(folder, key), *clock_, deadline);
    } catch (const DeviceLockError& error) {
        // A lock file that cannot be used is reported as deviceOpenError, so it is not mistaken
        // for a keyboard in use.
        throw KeyboardException(KeyboardErrorType::deviceOpenError, QString::fromStdString(error.what()));
    }
    if (!lock) {
        logging::warning(QStringLiteral("Can not acquire lock object"));
        logging::debug(QStringLiteral("Another process holds ") + QString::fromStdString(key));
        throw KeyboardException(KeyboardErrorType::deviceBusy);
    }
    logging::debug(QStringLiteral("get lock file:") + QString::fromStdString(lock->path().string()));
    return lock;
}

hid_device* HidKeyboardService::openDevice(const HidDevice& device) {
    logging::debug(QStringLiteral("Open the device: vendorId %1, serialNumber %2, productName %3, path %4")
                       .arg(device.vendorId)
                       .arg(device.serialNumber, device.productName, device.path));
    const QByteArray path = device.path.toUtf8();
    QString libraryText;
    {
        // The global error text must be read under the same lock as the call that set it, or
        // another thread's enumeration could replace it. The scope ends before failureReason,
        // which may enumerate and would otherwise lock this mutex a second time.
        std::lock_guard guard(libraryMutex_);
        hid_device* handle = api_.openPath(path.constData());
        // A device that opens but refuses nonblocking mode counts as a failed open and takes the
        // same path as a null handle.
        if (handle != nullptr && api_.setNonblocking(handle, 1) != -1) {
            logging::debug(QStringLiteral("Open the hid device successfully"));
            return handle;
        }
        // Copied before close, which could otherwise change the text.
        libraryText = textFromWide(api_.error(nullptr));
        if (handle != nullptr) {
            api_.close(handle);
        }
    }
    // The probe is asked only when the library's text does not already mention denied permission.
    if (mentionsPermissionDenied(libraryText) || options_.accessDenied(path.toStdString())) {
        throw hidFailure(permissionDeniedDetail(device.path));
    }
    throw hidFailure(HidException(failureReason(libraryText, device.path)).toString());
}

// Enumerates again when the text is empty or "Success", so it must be called without
// libraryMutex_. A path still listed gives the "no reason" text, a path gone from the list gives
// "disconnected".
QString HidKeyboardService::failureReason(const QString& libraryText, const QString& path) const {
    if (!givesNoReason(libraryText)) {
        return libraryText;
    }
    // The library lost the system's reason; a keyboard gone from the bus is the usual one.
    const std::vector<HidDevice> devices = enumerate();
    const bool listed = std::any_of(devices.begin(), devices.end(),
                                    [&path](const HidDevice& device) { return device.path == path; });
    if (listed) {
        //% "The HID library reported a failure without giving a reason."
        return qtTrId("core.error.hidNoReason");
    }
    //% "The keyboard was disconnected."
    return qtTrId("core.error.hidDisconnected");
}

// Sends one report and waits for one. Whether the response belongs to the request is not checked
// here; KeyboardCommands compares the echo.
HidRawPacket HidKeyboardService::exchange(KeyboardConnection& connection, const HidRawPacket& request) {
    if (!connection.isOpen()) {
        throw std::logic_error("Device is not open.");
    }
    logging::trace([&] { return QStringLiteral("Write packet: ") + byteListText(request.data); });
    writeReport(connection, request);
    HidRawPacket response = readReport(connection);
    logging::trace([&] { return QStringLiteral("Read packet: ") + byteListText(response.data); });
    return response;
}

void HidKeyboardService::writeReport(const KeyboardConnection& connection, const HidRawPacket& request) {
    hid_device* handle = connection.handle_;
    // Report id 0 first, then the 64 bytes.
    std::array<unsigned char, reportSize + 1> buffer{};
    // Request byte 0 lands at index 1 and byte 63 at index 64; index 0 keeps the zero from the
    // initialiser.
    std::memcpy(buffer.data() + 1, request.data.data(), reportSize);
    std::size_t offset = 0;
    while (offset < buffer.size()) {
        const int written = api_.write(handle, buffer.data() + offset, buffer.size() - offset);
        // Zero counts as a failure as well, since the offset would not move and the loop would
        // never end.
        if (written <= 0) {
            failWithDeviceError(connection);
        }
        offset += static_cast<std::size_t>(written);
    }
}

HidRawPacket HidKeyboardService::readReport(const KeyboardConnection& connection) {
    hid_device* handle = connection.handle_;
    HidRawPacket response;
    std::size_t received = 0;
    // One deadline covers the whole report, however many reads it takes. With a timeout of 1000
    // ms, 32 bytes that arrive after 400 ms leave 600 ms for the other 32.
    const auto deadline = clock_->now() + options_.responseTimeout;
    while (received < reportSize) {
        // Rounding up keeps a last fraction, such as 0.4 ms, as a 1 ms read instead of dropping it
        // to zero. Once the time is used up the library is not called at all, because a negative
        // timeout makes hidapi block without limit.
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock_->now());
        const int count = remaining.count() > 0
                              ? api_.readTimeout(handle, response.data.data() + received,
                                                 reportSize - received, static_cast<int>(remaining.count()))
                              : 0;
        if (count < 0) {
            failWithDeviceError(connection);
        }
        if (count == 0) {
            // The read waited for the whole remaining time.
            throw KeyboardException(KeyboardErrorType::timeout,
                                    QStringLiteral("No response from the keyboard within %1 ms.")
                                        .arg(options_.responseTimeout.count()));
        }
        received += static_cast<std::size_t>(count);
    }
    return response;
}

// Asks for the device's own error text rather than the global one, so libraryMutex_ is not taken.
void HidKeyboardService::failWithDeviceError(const KeyboardConnection& connection) const {
    const QString libraryText = textFromWide(api_.error(connection.handle_));
    throw hidFailure(HidException(failureReason(libraryText, connection.device().path)).toString());
}

// Exchanging the handle for null and resetting both optionals makes a second call do nothing.
void HidKeyboardService::closeConnection(KeyboardConnection& connection) noexcept {
    if (hid_device* handle = std::exchange(connection.handle_, nullptr)) {
        api_.close(handle);
        logging::debug(QStringLiteral("Device closed."));
    }
    // The lock file goes before the lease, so the next thread to get the lease does not find the
    // file still locked by this connection.
    if (connection.deviceLock_) {
        logging::debug(QStringLiteral("release lock file:") +
                       QString::fromStdString(connection.deviceLock_->path().string()));
        connection.deviceLock_.reset();
    }
    if (connection.lease_) {
        logging::debug(QStringLiteral("release lock object:%1").arg(connection.lease_->id()));
        connection.lease_.reset();
    }
}

} // namespace ruzedor::link
