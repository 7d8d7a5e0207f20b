/*
 * Checks the lock's queue: arrival order, giving up after three seconds, handing on and the
 * refusal of a second release. Waiters run on threads of their own while the test holds the lock.
 * Before moving the clock or releasing, the test waits until they have queued, which makes the
 * outcome independent of thread timing.
 */
#include "keyboard_link/keyboard_lock.h"
#include "manual_clock.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace ruzedor::link {
namespace {

using namespace std::chrono_literals;

class KeyboardLockTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Built from `clock`, so it must stay declared after it.
    KeyboardLock lock{clock, 3s};

    // Starts a waiter on its own thread and returns once it has joined the queue.
    std::future<std::optional<KeyboardLock::Lease>> waiter(int expectedWaiters) {
        // std::launch::async is needed: a deferred call would start only at get(), and
        // awaitWaiters would see no waiter.
        auto result = std::async(std::launch::async, [this] { return lock.acquire(); });
        EXPECT_TRUE(clock->awaitWaiters(expectedWaiters));
        return result;
    }
};

TEST_F(KeyboardLockTest, WaitersAreServedInArrivalOrder) {
    auto holder = lock.acquire();
    ASSERT_TRUE(holder.has_value());
    std::mutex orderMutex;
    std::vector<int> order;
    auto takeAndRecord = [&](int who) {
        auto lease = lock.acquire();
        std::lock_guard guard(orderMutex);
        // A waiter that timed out is recorded as a negative number, so it cannot pass for a served
        // one.
        order.push_back(lease ? who : -who);
        // The lease is released here, handing the lock to the next waiter.
    };
    auto first = std::async(std::launch::async, takeAndRecord, 1);
    // Each waiter must be queued before the next starts, or the arrival order would be left to
    // chance.
    ASSERT_TRUE(clock->awaitWaiters(1));
    auto second = std::async(std::launch::async, takeAndRecord, 2);
    ASSERT_TRUE(clock->awaitWaiters(2));
    auto third = std::async(std::launch::async, takeAndRecord, 3);
    ASSERT_TRUE(clock->awaitWaiters(3));

    holder->release();
    first.get();
    second.get();
    third.get();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lock.queueLength(), 0);
}

TEST_F(KeyboardLockTest, WaiterGivesUpAfterThreeSecondsWithoutDisturbingTheHolder) {
    auto holder = lock.acquire();
    auto pending = waiter(1);

    // 2999 ms and then 1 ms make exactly 3 s, testing both sides of the limit.
    clock->advance(2999ms);
    EXPECT_EQ(pending.wait_for(0s), std::future_status::timeout) << "gave up before three seconds";
    clock->advance(1ms);
    EXPECT_FALSE(pending.get().has_value());

    // The one left is the holder.
    EXPECT_EQ(lock.queueLength(), 1);
    holder.reset();
    EXPECT_TRUE(lock.acquire().has_value()) << "a timed-out waiter must leave the queue";
}

TEST_F(KeyboardLockTest, ReleaseWithinTheWaitHandsTheLockOn) {
    auto holder = lock.acquire();
    auto pending = waiter(1);
    clock->advance(2s);
    holder->release();
    auto next = pending.get();
    ASSERT_TRUE(next.has_value());
    EXPECT_NE(next->id(), holder->id());
}

TEST_F(KeyboardLockTest, SecondReleaseFails) {
    auto lease = lock.acquire();
    lease->release();
    EXPECT_TRUE(lease->isReleased());
    try {
        lease->release();
        FAIL() << "released twice";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Already released");
    }
}

} // namespace
} // namespace ruzedor::link
