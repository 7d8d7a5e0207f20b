#pragma once

#include <atomic>
#include <chrono>

namespace ruzedor::vk {

// Time as the virtual keyboard sees it: its up time, response delays and read time-outs all go
// through this seam so tests can run on virtual time.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time since an arbitrary start.
    virtual std::chrono::milliseconds now() const = 0;
    virtual void sleepFor(std::chrono::milliseconds duration) = 0;
};

// Real time.
class SteadyClock final : public Clock {
public:
    std::chrono::milliseconds now() const override;
    void sleepFor(std::chrono::milliseconds duration) override;
};

// Virtual time for tests: sleeping advances the time at once instead of waiting. Safe to use from
// several threads.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::chrono::milliseconds start = std::chrono::milliseconds(0));

    std::chrono::milliseconds now() const override;
    void sleepFor(std::chrono::milliseconds duration) override;
    void advance(std::chrono::milliseconds duration);

private:
    std::atomic<std::chrono::milliseconds::rep> now_;
};

} // namespace ruzedor::vk
