#include "manual_clock.h"

#include <algorithm>

namespace ruzedor {

Clock::TimePoint ManualClock::now() const {
    std::lock_guard guard(mutex_);
    return now_;
}

void ManualClock::sleepFor(Duration duration) {
    advance(duration);
}

bool ManualClock::waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                            TimePoint deadline, const std::function<bool()>& ready) {
    Waiter self{lock.mutex(), &condition};
    {
        std::lock_guard guard(mutex_);
        waiters_.push_back(&self);
    }
    waitersChanged_.notify_all();
    while (!ready() && now() < deadline) {
        condition.wait(lock);
    }
    {
        std::lock_guard guard(mutex_);
        std::erase(waiters_, &self);
    }
    waitersChanged_.notify_all();
    return ready();
}

void ManualClock::advance(Duration duration) {
    std::vector<Waiter> toWake;
    {
        std::lock_guard guard(mutex_);
        now_ += duration;
        for (const Waiter* waiter : waiters_) {
            toWake.push_back(*waiter);
        }
    }
    // Taking each waiter's own mutex before notifying closes the gap between its deadline check
    // and its wait. Our mutex is not held here, so the lock order stays waiter -> clock.
    for (const Waiter& waiter : toWake) {
        { std::lock_guard waiterGuard(*waiter.mutex); }
        waiter.condition->notify_all();
    }
}

Clock::Duration ManualClock::elapsed() const {
    std::lock_guard guard(mutex_);
    return now_ - TimePoint{};
}

bool ManualClock::awaitWaiters(int count, std::chrono::milliseconds guard) const {
    std::unique_lock lock(mutex_);
    return waitersChanged_.wait_for(lock, guard, [&] { return static_cast<int>(waiters_.size()) >= count; });
}

} // namespace ruzedor
