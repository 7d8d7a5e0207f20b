/*
 * Polls the keyboard on a worker thread and hands each result to the monitor's thread as a queued
 * call. Worker and monitor share a round number under one mutex: start and stop raise it, and a
 * worker ends once the number no longer matches its own. The same number is checked again when a
 * queued result arrives, so results of a stopped round never reach the signals. Workers are joined
 * by a later start once they have ended, or by the destructor.
 */
#include "keyboard_link/online_status_monitor.h"

#include "base/clock.h"
#include "base/log.h"
#include "keyboard_link/hid_keyboard_service.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace ruzedor::link {

// Each worker holds its own shared_ptr to this state. The mutex guards round, polling and
// refreshRequested; service is set once in the constructor, before a worker exists.
struct OnlineStatusMonitor::Shared {
    std::shared_ptr<HidKeyboardService> service;
    std::mutex mutex;
    std::condition_variable wake;
    // Every start and stop begins a new round; a worker whose round is over drops what it polled
    // and ends.
    std::uint64_t round = 0;
    // True from start until stop or a failed poll, even while the worker only waits for its next
    // poll.
    bool polling = false;
    bool refreshRequested = false;
};

struct OnlineStatusMonitor::Worker {
    std::thread thread;
    // Set as the worker's last step: joining it then no longer waits for a poll.
    std::shared_ptr<std::atomic<bool>> ended;
};

void OnlineStatusMonitor::pollUntilStopped(Shared& shared, std::uint64_t round,
                                           const std::function<void(OnlineStatus)>& deliver,
                                           const std::function<void(QString)>& fail) {
    Clock& clock = shared.service->clock();
    const auto roundIsOver = [&] {
        if (shared.round == round) {
            return false;
        }
        logging::trace(QStringLiteral("already disposed"));
        return true;
    };
    std::unique_lock lock(shared.mutex);
    while (!roundIsOver()) {
        // Cleared before the poll, not after it: a refresh that arrives during the poll stays set,
        // and the wait below then returns at once.
        shared.refreshRequested = false;
        // The poll runs unlocked, so start, stop and refresh do not block on it.
        lock.unlock();
        std::optional<OnlineStatus> status;
        QString failure;
        try {
            status = pollOnlineStatus(*shared.service);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        lock.lock();
        // The round may have changed during the unlocked poll; its result or failure is then
        // dropped.
        if (roundIsOver()) {
            return;
        }
        if (!status) {
            // Lets a later start begin a new worker. The round number is left alone so that the
            // queued failure still counts as current; a start before its arrival raises the number
            // and drops it.
            shared.polling = false;
            fail(failure);
            return;
        }
        deliver(*std::move(status));
        // The period counts from now, after the poll. The predicate also covers a stop or refresh
        // that came before the wait began.
        clock.waitUntil(lock, shared.wake, clock.now() + std::chrono::milliseconds(pollPeriodMilliseconds),
                        [&] { return shared.round != round || shared.refreshRequested; });
    }
}

OnlineStatusMonitor::OnlineStatusMonitor(std::shared_ptr<HidKeyboardService> service, QObject* parent)
    : QObject(parent)
    , shared_(std::make_shared<Shared>()) {
    shared_->service = std::move(service);
}

OnlineStatusMonitor::~OnlineStatusMonitor() {
    stop();
    // Workers post to this object: none may be left once it goes. Deliveries still queued die
    // with the object.
    for (Worker& worker : workers_) {
        worker.thread.join();
    }
}

void OnlineStatusMonitor::start() {
    std::uint64_t round = 0;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->polling) {
            return;
        }
        // With round 1 running, stop makes it 2 and this start 3, so the worker of round 1 cannot
        // take the new round for its own.
        round = ++shared_->round;
        shared_->polling = true;
        shared_->refreshRequested = false;
    }
    forgetEndedWorkers();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    // Both callbacks run on the worker with the shared mutex held and the round still current;
    // the queued call checks the round again, as polling may have stopped or restarted since.
    std::thread thread([this, shared = shared_, round, ended] {
        pollUntilStopped(
            *shared, round,
            [this, round](OnlineStatus status) {
                QMetaObject::invokeMethod(
                    this,
                    [this, round, status] {
                        if (isCurrentRound(round)) {
                            deliver(status);
                        }
                    },
                    Qt::QueuedConnection);
            },
            [this, round](QString error) {
                QMetaObject::invokeMethod(
                    this,
                    [this, round, error] {
                        if (isCurrentRound(round)) {
                            Q_EMIT pollingFailed(error);
                        }
                    },
                    Qt::QueuedConnection);
            });
        // Comes after the last use of the monitor and the shared state, so forgetEndedWorkers
        // joins a thread with nothing left to do but return.
        ended->store(true);
    });
    workers_.push_back(Worker{std::move(thread), std::move(ended)});
}

void OnlineStatusMonitor::refresh() {
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->polling) {
            shared_->refreshRequested = true;
            shared_->wake.notify_all();
            return;
        }
    }
    // Called with the lock released, since start takes the same non-recursive mutex.
    start();
}

void OnlineStatusMonitor::stop() {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->polling) {
        return;
    }
    logging::trace(QStringLiteral("onlineStatusStream disposed"));
    shared_->polling = false;
    ++shared_->round;
    // Wakes a worker that is waiting out its period, so it ends now instead of up to 10 seconds
    // later.
    shared_->wake.notify_all();
}

bool OnlineStatusMonitor::isRunning() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->polling;
}

bool OnlineStatusMonitor::isCurrentRound(std::uint64_t round) const {
    std::lock_guard lock(shared_->mutex);
    return shared_->round == round;
}

// Takes the old state before replacing latest_, and replaces it before the signals, so slots that
// query the monitor see the new status. A first status that is offline emits only statusChanged,
// as isOnline is already false without a status.
void OnlineStatusMonitor::deliver(const OnlineStatus& status) {
    const bool wasOnline = isOnline();
    latest_ = status;
    Q_EMIT statusChanged(status);
    if (status.isOnline != wasOnline) {
        Q_EMIT isOnlineChanged(status.isOnline);
    }
}

void OnlineStatusMonitor::forgetEndedWorkers() {
    // Moves running workers to the front and ended ones to the back, where they can be joined and
    // erased as one range. Destroying a joinable std::thread would terminate the program.
    const auto ended = std::partition(workers_.begin(), workers_.end(),
                                      [](const Worker& worker) { return !worker.ended->load(); });
    for (auto it = ended; it != workers_.end(); ++it) {
        it->thread.join();
    }
    workers_.erase(ended, workers_.end());
}

} // namespace ruzedor::link
