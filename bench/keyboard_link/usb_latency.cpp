/*
 * Delays the answers of a HID function table to imitate a slow bus. The wrapped write stamps the
 * time; the wrapped read waits until the delay after that stamp, then calls the inner read. Both
 * share one state with the object that made them, which reports and clears the summed waits.
 */
#include "usb_latency.h"

#include <thread>

namespace ruzedor::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Sleeps, then spins the last stretch, so the wait ends on time unless the machine is busy.
void waitPrecisely(Clock::time_point until) {
    constexpr auto spinStretch = std::chrono::microseconds(200);
    // A 1000 µs wait sleeps for about 800 and spins the rest; one of 200 or less only spins.
    if (Clock::now() + spinStretch < until) {
        std::this_thread::sleep_until(until - spinStretch);
    }
    while (Clock::now() < until) {
        // spin
    }
}

} // namespace

// Used by the one thread that talks to the keyboard.
struct UsbLatency::State {
    Clock::time_point lastWrite;
    Clock::duration waited{};
};

UsbLatency::UsbLatency(std::chrono::microseconds delay)
    : delay_(delay)
    , state_(std::make_shared<State>()) {}

link::HidApi UsbLatency::wrap(link::HidApi inner) const {
    // With no delay the table stays unwrapped, so waited() stays zero.
    if (delay_.count() == 0) {
        return inner;
    }
    link::HidApi api = inner;
    api.write = [write = inner.write, state = state_](hid_device* device, const unsigned char* data,
                                                      std::size_t length) {
        state->lastWrite = Clock::now();
        return write(device, data, length);
    };
    api.readTimeout = [read = inner.readTimeout, state = state_, delay = delay_](
                          hid_device* device, unsigned char* data, std::size_t length, int milliseconds) {
        const auto start = Clock::now();
        // Counted from the write, so time the caller has already used shortens the wait, and a
        // second read after the same write passes at once.
        waitPrecisely(state->lastWrite + delay);
        // Added before the inner read, whose own time therefore stays out of the sum.
        state->waited += Clock::now() - start;
        return read(device, data, length, milliseconds);
    };
    return api;
}

Clock::duration UsbLatency::waited() const {
    return state_->waited;
}

void UsbLatency::reset() {
    state_->waited = {};
}

} // namespace ruzedor::bench
