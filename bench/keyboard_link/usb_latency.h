#pragma once

#include "keyboard_link/hid_api.h"

#include <chrono>
#include <memory>

namespace ruzedor::bench {

// Makes each answer of a HID table readable exactly `delay` after its request was written, like a
// keyboard on a USB bus, and keeps the time spent waiting for answers so that the transport's own
// time can be told apart from the simulated latency (and from a busy machine's late wake-ups).
class UsbLatency {
public:
    explicit UsbLatency(std::chrono::microseconds delay);

    link::HidApi wrap(link::HidApi inner) const;

    std::chrono::microseconds delay() const { return delay_; }
    std::chrono::steady_clock::duration waited() const;
    void reset();

private:
    struct State;
    std::chrono::microseconds delay_;
    std::shared_ptr<State> state_;
};

} // namespace ruzedor::bench
