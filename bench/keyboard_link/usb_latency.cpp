#include "usb_latency.h"

#include <thread>

namespace ruzedor::bench {

namespace {

using Clock = std::chrono::steady_clock;

void waitPrecisely(Clock::time_point until) {
    constexpr auto spinStretch = std::chrono::microseconds(200);
    if (Clock::now() + spinStretch < until) {
        std::this_thread::sleep_until(until - spinStretch);
    }
    while (Clock::now() < until) {
        // spin
    }
}

} // namespace

link::HidApi withUsbLatency(link::HidApi inner, std::chrono::microseconds delay) {
    if (delay.count() == 0) {
        return inner;
    }
    auto lastWrite = std::make_shared<Clock::time_point>();
    link::HidApi api = inner;
    api.write = [write = inner.write, lastWrite](hid_device* device, const unsigned char* data,
                                                 std::size_t length) {
        *lastWrite = Clock::now();
        return write(device, data, length);
    };
    api.readTimeout = [read = inner.readTimeout, lastWrite, delay](hid_device* device, unsigned char* data,
                                                                   std::size_t length, int milliseconds) {
        waitPrecisely(*lastWrite + delay);
        return read(device, data, length, milliseconds);
    };
    return api;
}

} // namespace ruzedor::bench
