/*
 * Wraps the write function of an HID table so that tests can change or watch what is sent. Each
 * wrapper captures the old write, replaces it in its own copy of the table and returns that copy,
 * so wrappers can be stacked.
 */
#include "hid_api_wrappers.h"

#include <cstdint>
#include <vector>

namespace ruzedor::config::testing {

namespace {
// Byte positions in a written report: the report id comes first.
constexpr std::size_t commandByte = 1;
constexpr std::size_t indexByte = 2;
constexpr std::size_t offsetByte = 3;
constexpr std::size_t firstParameter1Low = 5 + 5;
constexpr unsigned char setLayerCommand = 0x21;
} // namespace

link::HidApi keepingWrongBinding(link::HidApi base, int layer, int offset) {
    auto write = base.write;
    base.write = [write, layer, offset](hid_device* device, const unsigned char* data, std::size_t length) {
        // The length is tested first because it guards the reads after it: byte 10 exists only
        // from 11 bytes on.
        if (length > firstParameter1Low && data[commandByte] == setLayerCommand && data[indexByte] == layer &&
            data[offsetByte] == offset) {
            std::vector<unsigned char> changed(data, data + length);
            // Only this byte changes: 0xFF becomes 0 without a carry.
            ++changed[firstParameter1Low];
            return write(device, changed.data(), length);
        }
        return write(device, data, length);
    };
    return base;
}

link::HidApi recordingThreads(link::HidApi base, std::shared_ptr<HidThreads> threads) {
    auto write = base.write;
    base.write = [write, threads](hid_device* device, const unsigned char* data, std::size_t length) {
        {
            // The lock ends before the real write, so writes are not serialized.
            const std::lock_guard lock(threads->mutex);
            threads->ids.insert(std::this_thread::get_id());
        }
        return write(device, data, length);
    };
    return base;
}

} // namespace ruzedor::config::testing
