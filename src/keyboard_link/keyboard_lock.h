#pragma once

#include "base/clock.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace ruzedor::link {

// The one lock that every keyboard connection holds from open to close, shared by all threads:
// one holder at a time, waiters served in arrival order, and a waiter that is not served within
// the wait gives up without disturbing the others.
class KeyboardLock {
public:
    // Proof of holding the lock. Releasing happens on destruction at the latest.
    class Lease {
    public:
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();

        // Identifies this holding in log lines.
        std::uint64_t id() const { return ticket_; }
        bool isReleased() const { return lock_ == nullptr; }
        // Throws std::logic_error("Already released") the second time.
        void release();

    private:
        friend class KeyboardLock;
        Lease(KeyboardLock* lock, std::uint64_t ticket)
            : lock_(lock)
            , ticket_(ticket) {}

        KeyboardLock* lock_;
        std::uint64_t ticket_;
    };

    KeyboardLock(std::shared_ptr<Clock> clock, Clock::Duration wait);
    KeyboardLock(const KeyboardLock&) = delete;
    KeyboardLock& operator=(const KeyboardLock&) = delete;

    // Waits at most the lock's wait on its clock; nothing when the lock was not obtained.
    std::optional<Lease> acquire();
    // The same with a deadline of the caller's, which shares one wait among several locks.
    std::optional<Lease> acquire(Clock::TimePoint deadline);

    // Holder included; for diagnostics and tests.
    int queueLength() const;

private:
    void release(std::uint64_t ticket);

    std::shared_ptr<Clock> clock_;
    Clock::Duration wait_;
    mutable std::mutex mutex_;
    std::condition_variable queueChanged_;
    // Front is the holder; the rest wait in arrival order.
    std::deque<std::uint64_t> queue_;
    std::uint64_t nextTicket_ = 1;
};

} // namespace ruzedor::link
