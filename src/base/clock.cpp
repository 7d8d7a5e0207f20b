/*
 * Backs the clock interface with std::chrono::steady_clock and the standard library's waits, and
 * hands out one shared instance.
 */
#include "base/clock.h"

#include <thread>

namespace ruzedor {

Clock::TimePoint SteadyClock::now() const {
    return std::chrono::steady_clock::now();
}

void SteadyClock::sleepFor(Duration duration) {
    if (duration > Duration::zero()) {
        std::this_thread::sleep_for(duration);
    }
}

bool SteadyClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                            TimePoint deadline, const std::function<bool()>& ready) {
    // The predicate is checked before the first wait, so a deadline already past still returns the
    // current ready().
    return condition.wait_until(lock, deadline, ready);
}

std::shared_ptr<Clock> steadyClock() {
    static const auto clock = std::make_shared<SteadyClock>();
    return clock;
}

long long elapsedMilliseconds(const Clock& clock, Clock::TimePoint start) {
    // Rounds towards zero: 1.9 ms gives 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - start).count();
}

} // namespace ruzedor
