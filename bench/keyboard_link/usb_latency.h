#pragma once

#include "keyboard_link/hid_api.h"

#include <chrono>
#include <memory>

namespace ruzedor::bench {

// Wraps a HID table so that each answer becomes readable exactly `delay` after its request was
// written, like a keyboard on a USB bus. Waits precisely (sleep, then spin the last stretch) so the
// simulated latency does not add timer slack to the figures.
link::HidApi withUsbLatency(link::HidApi inner, std::chrono::microseconds delay);

} // namespace ruzedor::bench
