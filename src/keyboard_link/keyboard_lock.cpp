/*
 * Serves callers in ticket order from one queue: acquire appends a ticket and waits for it to
 * reach the front, and release erases it and wakes the waiters. The queue and the ticket counter
 * change only under the mutex. A Lease points back at its lock, so the lock must outlive it.
 */
#include "keyboard_link/keyboard_lock.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ruzedor::link {

KeyboardLock::Lease::Lease(Lease&& other) noexcept
    : lock_(std::exchange(other.lock_, nullptr))
    , ticket_(other.ticket_) {}

KeyboardLock::Lease& KeyboardLock::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        if (lock_ != nullptr) {
            lock_->release(ticket_);
        }
        lock_ = std::exchange(other.lock_, nullptr);
        ticket_ = other.ticket_;
    }
    return *this;
}

KeyboardLock::Lease::~Lease() {
    if (lock_ != nullptr) {
        lock_->release(ticket_);
    }
}

void KeyboardLock::Lease::release() {
    if (lock_ == nullptr) {
        throw std::logic_error("Already released");
    }
    // Cleared before the release, so the destructor finds null and does not release the same
    // ticket again.
    std::exchange(lock_, nullptr)->release(ticket_);
}

KeyboardLock::KeyboardLock(std::shared_ptr<Clock> clock, Clock::Duration wait)
    : clock_(std::move(clock))
    , wait_(wait) {}

std::optional<KeyboardLock::Lease> KeyboardLock::acquire() {
    return acquire(clock_->now() + wait_);
}

std::optional<KeyboardLock::Lease> KeyboardLock::acquire(Clock::TimePoint deadline) {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = nextTicket_++;
    queue_.push_back(ticket);
    if (clock_->waitUntil(lock, queueChanged_, deadline, [&] { return queue_.front() == ticket; })) {
        return Lease(this, ticket);
    }
    // Not at the front, so leaving changes nobody's turn.
    std::erase(queue_, ticket);
    return std::nullopt;
}

int KeyboardLock::queueLength() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size());
}

void KeyboardLock::release(std::uint64_t ticket) {
    {
        std::lock_guard lock(mutex_);
        std::erase(queue_, ticket);
    }
    // Waiters share one condition variable, so waking a single one could pick a ticket that is not
    // at the front, and the next in line would sleep on.
    queueChanged_.notify_all();
}

} // namespace ruzedor::link
