/*
 * Supplies time either from the system's steady clock or from an atomic millisecond counter that
 * moves only when told to. Sleeping on the counter adds the duration to it and yields, so waiting
 * code sees its time pass at once.
 */
#include "virtual_keyboard/clock.h"

#include <thread>

namespace ruzedor::vk {

std::chrono::milliseconds SteadyClock::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyClock::sleepFor(std::chrono::milliseconds duration) {
    if (duration.count() > 0) {
        std::this_thread::sleep_for(duration);
    }
}

ManualClock::ManualClock(std::chrono::milliseconds start)
    : now_(start.count()) {}

std::chrono::milliseconds ManualClock::now() const {
    return std::chrono::milliseconds(now_.load());
}

void ManualClock::sleepFor(std::chrono::milliseconds duration) {
    advance(duration);
    // Another thread may be waiting for this one to make progress.
    std::this_thread::yield();
}

void ManualClock::advance(std::chrono::milliseconds duration) {
    // Zero and negative durations are ignored, so virtual time never runs backwards.
    if (duration.count() > 0) {
        now_.fetch_add(duration.count());
    }
}

} // namespace ruzedor::vk
