#pragma once

#include "base/clock.h"

#include <chrono>

namespace ruzedor::bench {

// Real time, except that the storage wait's deliberate pauses are counted instead of slept: they
// belong to the protocol, not to the transport, and would hide the cost per command.
class BenchClock final : public Clock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepFor(Duration duration) override { skipped_ += duration; }
    bool waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& condition, TimePoint deadline,
                   const std::function<bool()>& ready) override {
        return condition.wait_until(lock, deadline, ready);
    }

    Duration skipped() const { return skipped_; }
    void reset() { skipped_ = {}; }

private:
    Duration skipped_{};
};

} // namespace ruzedor::bench
