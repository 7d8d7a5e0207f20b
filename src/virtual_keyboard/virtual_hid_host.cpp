/*
 * Simulates a set of plugged-in HID devices with the calls and return values of hidapi. The device
 * list is built afresh from the main keyboard's faults whenever a caller enumerates, opens a path
 * or asks for a lock key. Opening a raw interface makes a Handle whose address serves as the
 * hid_device pointer; write passes a request to its keyboard and queues the answer with the time
 * it becomes readable, and readTimeout waits on the clock until then. mutex_ guards the handles,
 * their queued answers and the error texts, and is released while a read sleeps.
 */
#include "virtual_keyboard/virtual_hid_host.h"

#include "model/keyboard/usb_ids.h"
#include "virtual_keyboard/state_file.h"

#include <algorithm>
#include <QString>

namespace ruzedor::vk {

namespace {

using std::chrono::milliseconds;

constexpr std::uint16_t genericDesktopPage = 0x01;
constexpr std::uint16_t mouseUsage = 0x02;
constexpr std::uint16_t keyboardUsage = 0x06;

// The texts hidapi's hidraw backend gives for these failures.
constexpr const wchar_t* noError = L"Success";
constexpr const wchar_t* disconnected = L"hid_read_timeout: device disconnected";
constexpr const wchar_t* writeDisconnected = L"hid_write: device disconnected";
constexpr const wchar_t* invalidHandle = L"Invalid device handle";

// While a blocking read waits for an answer that was never asked for, it looks again this often.
constexpr milliseconds idlePoll(10);

// A keyboard's two interfaces: the normal keyboard (not openable) and the raw HID one.
void addKeyboard(std::vector<VirtualInterface>& list, const std::string& name, std::uint16_t productId,
                 const std::wstring& serial, const std::shared_ptr<VirtualKeyboard>& keyboard) {
    VirtualInterface base;
    base.vendorId = model::keyboardVendorId;
    base.productId = productId;
    base.serialNumber = serial;
    base.manufacturer = L"Ruzedor";
    base.product = L"Ruzedor Keyboard";

    VirtualInterface keys = base;
    keys.path = "virtual:" + name + ":keyboard";
    keys.usagePage = genericDesktopPage;
    keys.usage = keyboardUsage;
    keys.interfaceNumber = 0;
    // `keyboard` stays null here, which is how openPath knows to refuse this interface.
    list.push_back(keys);

    VirtualInterface raw = base;
    raw.path = "virtual:" + name + ":raw";
    raw.usagePage = model::rawHidUsagePage;
    raw.usage = model::rawHidUsage;
    raw.interfaceNumber = 1;
    raw.keyboard = keyboard;
    list.push_back(raw);
}

// Has no keyboard behind it either, so it is listed but cannot be opened.
VirtualInterface mouse() {
    VirtualInterface device;
    device.path = "virtual:mouse";
    device.vendorId = 0x046D;
    device.productId = 0xC077;
    device.manufacturer = L"Logitech";
    device.product = L"USB Optical Mouse";
    device.usagePage = genericDesktopPage;
    device.usage = mouseUsage;
    return device;
}

std::vector<VirtualInterface>::const_iterator findByPath(const std::vector<VirtualInterface>& list,
                                                         const char* path) {
    return std::find_if(list.begin(), list.end(), [&](const VirtualInterface& device) {
        return path != nullptr && device.path == path;
    });
}

} // namespace

// The extra keyboards take the clock from keyboard_, as the parameter has been moved from by then;
// this relies on keyboard_ being declared before them. With one shared clock, time passes alike
// for all three.
VirtualHidHost::VirtualHidHost(std::shared_ptr<VirtualKeyboard> keyboard)
    : keyboard_(std::move(keyboard))
    , second_(std::make_shared<VirtualKeyboard>(factoryState(), keyboard_->sharedClock()))
    , otherProduct_(std::make_shared<VirtualKeyboard>(factoryState(), keyboard_->sharedClock())) {}

// The extra keyboards exist from construction and the faults only decide whether they are listed,
// so their state survives being hidden and shown again.
std::vector<VirtualInterface> VirtualHidHost::interfaces() const {
    const Faults faults = keyboard_->faults();
    std::vector<VirtualInterface> list{mouse()};
    // Listed before the keyboard, so picking by product id is what keeps it from being chosen.
    if (faults.otherProductDevice) {
        addKeyboard(list, "other", otherProductId, L"RZO-000001", otherProduct_);
    }
    if (!faults.noKeyboard && keyboard_->isPluggedIn()) {
        addKeyboard(list, "ruzedor-1", model::keyboardProductId, L"RZ-000001", keyboard_);
    }
    if (faults.secondKeyboard) {
        addKeyboard(list, "ruzedor-2", model::keyboardProductId, L"RZ-000002", second_);
    }
    return list;
}

hid_device_info* VirtualHidHost::enumerate(unsigned short vendorId, unsigned short productId) {
    // What is plugged in follows the state file even while no connection opens.
    keyboard_->takeUpStateFileFaults();
    std::vector<VirtualInterface> list = interfaces();
    // As in hidapi, an id of 0 matches every device, so 0 for both keeps the full list.
    std::erase_if(list, [&](const VirtualInterface& device) {
        return (vendorId != 0 && device.vendorId != vendorId) ||
               (productId != 0 && device.productId != productId);
    });
    return buildDeviceList(list);
}

hid_device* VirtualHidHost::openPath(const char* path) {
    const std::vector<VirtualInterface> list = interfaces();
    const auto found = findByPath(list, path);
    const std::lock_guard lock(mutex_);
    if (found == list.end()) {
        lastError_ = L"hid_open_path: No such file or directory";
        return nullptr;
    }
    if (!found->keyboard) {
        // The system keeps keyboards and mice to itself.
        lastError_ = L"hid_open_path: Permission denied";
        return nullptr;
    }
    try {
        // Runs under the transport's device lock, which makes the file's content this process's.
        found->keyboard->catchUpWithStateFile();
    } catch (const StateFileError& failure) {
        lastError_ = QString::fromUtf8(failure.what()).toStdWString();
        return nullptr;
    }
    auto handle = std::make_shared<Handle>();
    handle->keyboard = found->keyboard;
    // The handle's address is only a key into handles_; nothing here reads it as a real
    // hid_device.
    auto* device = reinterpret_cast<hid_device*>(handle.get());
    handles_.emplace(device, std::move(handle));
    lastError_.clear();
    return device;
}

// The mode is ignored, since how long a read waits comes from readTimeout's argument alone; the
// result only tells whether the handle is open and its keyboard plugged in.
int VirtualHidHost::setNonblocking(hid_device* device, int /*nonblock*/) {
    const std::lock_guard lock(mutex_);
    const std::shared_ptr<Handle> handle = findLocked(device);
    return handle && handle->keyboard->isPluggedIn() ? 0 : -1;
}

int VirtualHidHost::write(hid_device* device, const unsigned char* data, std::size_t length) {
    const std::lock_guard lock(mutex_);
    const std::shared_ptr<Handle> handle = findLocked(device);
    if (!handle) {
        return -1;
    }
    if (!handle->keyboard->isPluggedIn()) {
        handle->lastError = writeDisconnected;
        return -1;
    }
    // Report id 0 (the device has no numbered reports) and at most one 64-byte report.
    if (data == nullptr || length == 0 || length > reportSize + 1 || data[0] != 0) {
        handle->lastError = L"hid_write: Invalid argument";
        return -1;
    }
    // The report id byte is dropped, so 65 bytes written fill all 64. A shorter request leaves the
    // rest zero.
    Report request{};
    std::copy(data + 1, data + length, request.begin());
    // A request without an answer still counts as written. An answer gets its own time: written at
    // 100 ms with a delay of 20 ms, it can be read from 120 ms on.
    if (std::optional<Report> answer = handle->keyboard->receive(request)) {
        handle->answers.push_back({*answer, clock().now() + handle->keyboard->responseDelay()});
    }
    handle->lastError.clear();
    return static_cast<int>(length);
}

int VirtualHidHost::readTimeout(hid_device* device, unsigned char* data, std::size_t length,
                                int milliseconds) {
    std::unique_lock lock(mutex_);
    // This copy keeps the handle alive while the mutex is released below, even if another thread
    // closes the device meanwhile.
    const std::shared_ptr<Handle> handle = findLocked(device);
    if (!handle) {
        return -1;
    }
    const bool forever = milliseconds < 0;
    // With a time-out of 0 the deadline is now, so the call looks once and does not sleep. A
    // negative time-out leaves the deadline unused.
    const auto deadline = clock().now() + std::chrono::milliseconds(std::max(milliseconds, 0));
    while (true) {
        if (!handle->keyboard->isPluggedIn()) {
            // Answers still queued are lost once a read sees the device gone.
            handle->answers.clear();
            handle->lastError = disconnected;
            return -1;
        }
        const auto now = clock().now();
        // Only the front is tested, so answers arrive in the order of their requests even if a
        // later one is ready sooner.
        if (!handle->answers.empty() && handle->answers.front().readyAt <= now) {
            return deliverLocked(*handle, data, length);
        }
        // Tested after the answers, so one that is ready right at the deadline is still delivered.
        if (!forever && now >= deadline) {
            return 0;
        }
        // Sleeps until the earliest moment that can matter: with 100 ms left and an answer due in
        // 20 ms, it wakes after 20. Without a time limit it looks again at least every 10 ms.
        auto wakeAt = forever ? now + idlePoll : deadline;
        if (!handle->answers.empty()) {
            wakeAt = std::min(wakeAt, handle->answers.front().readyAt);
        }
        // Other threads need the mutex to write or close meanwhile; sleeping with it held would
        // block them.
        lock.unlock();
        clock().sleepFor(wakeAt - now);
        lock.lock();
        // The device was closed during the sleep. The copy above keeps its address in use, so no
        // new handle can have taken it.
        if (!handles_.contains(device)) {
            return -1;
        }
    }
}

// Unless it is one of the constants, the returned pointer leads into a stored string and holds
// only until that text changes or the handle is closed.
const wchar_t* VirtualHidHost::error(hid_device* device) {
    const std::lock_guard lock(mutex_);
    if (device == nullptr) {
        return lastError_.empty() ? noError : lastError_.c_str();
    }
    const std::shared_ptr<Handle> handle = findLocked(device);
    if (!handle) {
        return invalidHandle;
    }
    return handle->lastError.empty() ? noError : handle->lastError.c_str();
}

void VirtualHidHost::close(hid_device* device) {
    const std::lock_guard lock(mutex_);
    // An unknown or already closed device is ignored.
    handles_.erase(device);
}

// An empty key means that the path is unknown or has no keyboard behind it.
std::string VirtualHidHost::deviceLockKey(const char* path) const {
    const std::vector<VirtualInterface> list = interfaces();
    const auto found = findByPath(list, path);
    return found != list.end() && found->keyboard ? found->keyboard->deviceLockKey() : std::string();
}

int VirtualHidHost::openHandleCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(handles_.size());
}

// Needs mutex_ held. A failed lookup also sets lastError_, so error(nullptr) then reports the
// invalid handle.
std::shared_ptr<VirtualHidHost::Handle> VirtualHidHost::findLocked(hid_device* device) {
    const auto found = handles_.find(device);
    if (found == handles_.end()) {
        lastError_ = invalidHandle;
        return nullptr;
    }
    return found->second;
}

// Needs mutex_ held and at least one queued answer. The whole report leaves the queue whatever the
// buffer's length: with 10 bytes of room, the other 54 are dropped.
int VirtualHidHost::deliverLocked(Handle& handle, unsigned char* data, std::size_t length) {
    // Like hidraw, a buffer shorter than the report receives the report's beginning only.
    const std::size_t count = std::min(length, reportSize);
    std::copy_n(handle.answers.front().data.begin(), count, data);
    handle.answers.pop_front();
    handle.keyboard->answerRead();
    return static_cast<int>(count);
}

} // namespace ruzedor::vk
