/*
 * Implements a HID library in memory by handing out a `HidApi` whose functions work on the fields
 * of one `ScriptedHid`. A full-size write is remembered as the last request, and the next read
 * that finds no scripted result answers it once. Calls that touch the recordings or the pending
 * request take `mutex_`. The returned functions hold a pointer to this object, so it has to
 * outlive whoever uses them.
 */
#include "scripted_hid.h"

#include <algorithm>
#include <cstring>

namespace ruzedor::link::testing {

namespace {

// Any non-null handle will do: the transport only passes it back.
hid_device* fakeHandle() {
    // Static storage keeps the address valid for the whole run. Every open returns this same
    // handle, so open connections are told apart by count alone.
    static char token;
    return reinterpret_cast<hid_device*>(&token);
}

} // namespace

ScriptedHid::Device ScriptedHid::keyboard(std::string path) {
    return Device{0x1209, 0x5A44, 0xFF80, 0x81, std::move(path)};
}

HidApi ScriptedHid::api() {
    // The functions look at the settings when called, not when this table is built, so a test can
    // change `openFails` or `writeResult` between two calls.
    return HidApi{
        .init = [this] { return initResult; },
        .enumerate = [this](unsigned short, unsigned short) { return enumerate(); },
        .freeEnumeration = [](hid_device_info*) {},
        .openPath = [this](const char* path) -> hid_device* {
            std::lock_guard lock(mutex_);
            // Recorded before the refusal, so a test can also see attempts that failed.
            openedPaths.emplace_back(path);
            if (openFails) {
                return nullptr;
            }
            ++openHandles;
            return fakeHandle();
        },
        .setNonblocking = [this](hid_device*, int) { return nonblockingFails ? -1 : 0; },
        .write =
            [this](hid_device*, const unsigned char* data, std::size_t length) {
                std::lock_guard lock(mutex_);
                writes.emplace_back(data, data + length);
                // HID writes start with a report id byte, hence the extra one. It stays in
                // `writes` but is skipped for the request; a buffer of another length is recorded
                // without becoming a request.
                if (length == reportSize + 1) {
                    PacketData request{};
                    std::memcpy(request.data(), data + 1, reportSize);
                    lastRequest_ = request;
                }
                // A scripted result such as -1 is returned after the request was stored, so a
                // later read could still answer it.
                return writeResult != 0 ? writeResult : static_cast<int>(length);
            },
        .readTimeout = [this](hid_device*, unsigned char* data, std::size_t length,
                              int milliseconds) { return read(data, length, milliseconds); },
        .error =
            [this](hid_device* device) {
                return device == nullptr ? globalError.c_str() : deviceError.c_str();
            },
        .close =
            [this](hid_device*) {
                std::lock_guard lock(mutex_);
                --openHandles;
            },
        // No other process reaches this library; tests that lock across processes set a key.
        .deviceLockKey = {},
    };
}

// Builds the linked list from the last device to the first, so that it comes out in the order of
// `devices`; with no devices the result is null. The nodes belong to `infos_` and live until the
// next enumeration, which is why `freeEnumeration` does nothing. Their strings point into
// `devices`, so changing that vector can leave them dangling.
hid_device_info* ScriptedHid::enumerate() {
    std::lock_guard lock(mutex_);
    infos_.clear();
    hid_device_info* next = nullptr;
    for (auto device = devices.rbegin(); device != devices.rend(); ++device) {
        auto info = std::make_unique<hid_device_info>();
        // Leaves the fields not set below null or zero.
        std::memset(info.get(), 0, sizeof(hid_device_info));
        info->path = device->path.data();
        info->vendor_id = device->vendorId;
        info->product_id = device->productId;
        info->serial_number = device->serialNumber.data();
        info->product_string = device->productName.data();
        info->usage_page = device->usagePage;
        info->usage = device->usage;
        info->next = next;
        next = info.get();
        infos_.push_back(std::move(info));
    }
    return next;
}

int ScriptedHid::read(unsigned char* data, std::size_t length, int milliseconds) {
    std::lock_guard lock(mutex_);
    readBounds.push_back(milliseconds);
    if (!reads.empty()) {
        // Result and bytes are independent, so a script can report -1 with no data or a short
        // count. The pending request is left in place for a later read.
        Read next = reads.front();
        reads.pop_front();
        std::copy_n(next.bytes.begin(), std::min(next.bytes.size(), length), data);
        return next.result;
    }
    if (!lastRequest_) {
        // Zero is how hidapi reports a timeout; it comes back at once, without waiting out
        // `milliseconds`.
        return 0;
    }
    // `answer` runs with `mutex_` held, so it must not call back into functions that lock it.
    const PacketData response = answer(*lastRequest_);
    lastRequest_.reset();
    std::copy_n(response.begin(), std::min(length, response.size()), data);
    return static_cast<int>(std::min(length, response.size()));
}

} // namespace ruzedor::link::testing
