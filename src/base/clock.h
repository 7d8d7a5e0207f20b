#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace ruzedor {

// Where the keyboard link and the virtual keyboard get their time from: the lock's wait, the
// storage wait's pauses, the stopwatches, the virtual keyboard's up time, response delays and read
// time-outs all go through one of these, so tests can run them on a manual clock instead of
// sleeping.
class Clock {
public:
    using Duration = std::chrono::steady_clock::duration;
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    virtual TimePoint now() const = 0;

    // Blocks the calling thread for `duration` of this clock's time.
    virtual void sleepFor(Duration duration) = 0;

    // Blocks until `ready()` holds or this clock reaches `deadline`. `lock` guards what `ready`
    // reads and is held whenever it is evaluated; whoever changes that state notifies `condition`.
    // Returns the last value of `ready()`.
    virtual bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                           TimePoint deadline, const std::function<bool()>& ready) = 0;
};

// The process's monotonic clock.
class SteadyClock final : public Clock {
public:
    TimePoint now() const override;
    void sleepFor(Duration duration) override;
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition, TimePoint deadline,
                   const std::function<bool()>& ready) override;
};

// One shared SteadyClock.
std::shared_ptr<Clock> steadyClock();

// Whole milliseconds from `start` to now on `clock`.
long long elapsedMilliseconds(const Clock& clock, Clock::TimePoint start);

} // namespace ruzedor
