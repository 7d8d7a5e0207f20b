#pragma once

#include "base/clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace ruzedor {

// A clock whose time moves only when told to: by advance(), or by a thread that sleeps on it
// (the sleeper's time passes at once). Waits end when an advance reaches their deadline, so
// tests of time-outs and periods run without real sleeping.
class ManualClock final : public Clock {
public:
    TimePoint now() const override;
    void sleepFor(Duration duration) override;
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition, TimePoint deadline,
                   const std::function<bool()>& ready) override;

    // Moves time forward and wakes every wait so that it can look at its deadline.
    void advance(Duration duration);

    // Time that passed since the clock was made (by advances and sleeps).
    Duration elapsed() const;

    // Blocks until at least `count` threads are inside waitUntil. Returns false when that did not
    // happen within `guard` of real time, which only a broken test or a hang can cause.
    bool awaitWaiters(int count, std::chrono::milliseconds guard = std::chrono::seconds(10)) const;

private:
    struct Waiter {
        std::mutex* mutex;
        std::condition_variable* condition;
    };

    mutable std::mutex mutex_;
    mutable std::condition_variable waitersChanged_;
    TimePoint now_{};
    std::vector<Waiter*> waiters_;
};

} // namespace ruzedor
