/*
 * Implements the clock on std::chrono::steady_clock, which does not jump with the system time, and
 * shares one instance across the process.
 */
#include "keyboard_link/clock.h"

#include <thread>

namespace ruzedor::link {

namespace {

class SteadyClock final : public Clock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }

    void sleepFor(Duration duration) override { std::this_thread::sleep_for(duration); }

    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition, TimePoint deadline,
                   const std::function<bool()>& ready) override {
        // The caller must hold the lock. Spurious wakeups do not end the wait; false means the
        // deadline passed with ready still false.
        return condition.wait_until(lock, deadline, ready);
    }
};

} // namespace

std::shared_ptr<Clock> steadyClock() {
    static const auto clock = std::make_shared<SteadyClock>();
    return clock;
}

// Cuts off fractions: 1.9 ms gives 1.
long long elapsedMilliseconds(const Clock& clock, Clock::TimePoint start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - start).count();
}

} // namespace ruzedor::link
