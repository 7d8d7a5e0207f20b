#include "keyboard_link/online_status_monitor.h"

#include "app/logging/log.h"
#include "keyboard_link/clock.h"
#include "keyboard_link/hid_keyboard_service.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace ruzedor::link {

struct OnlineStatusMonitor::Shared {
    std::shared_ptr<HidKeyboardService> service;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopRequested = false;
    bool refreshRequested = false;
    bool running = false;
    // Touched only by the monitor's thread.
    std::thread worker;
};

void OnlineStatusMonitor::pollUntilStopped(Shared& shared, const std::function<void(OnlineStatus)>& deliver,
                                           const std::function<void(QString)>& fail) {
    Clock& clock = shared.service->clock();
    while (true) {
        {
            std::lock_guard lock(shared.mutex);
            if (shared.stopRequested) {
                logging::trace(QStringLiteral("already disposed"));
                shared.running = false;
                return;
            }
            shared.refreshRequested = false;
        }
        try {
            deliver(pollOnlineStatus(*shared.service));
        } catch (const std::exception& failure) {
            std::lock_guard lock(shared.mutex);
            shared.running = false;
            fail(QString::fromUtf8(failure.what()));
            return;
        }
        std::unique_lock lock(shared.mutex);
        clock.waitUntil(lock, shared.wake, clock.now() + std::chrono::milliseconds(pollPeriodMilliseconds),
                        [&] { return shared.stopRequested || shared.refreshRequested; });
    }
}

OnlineStatusMonitor::OnlineStatusMonitor(std::shared_ptr<HidKeyboardService> service, QObject* parent)
    : QObject(parent)
    , shared_(std::make_shared<Shared>()) {
    shared_->service = std::move(service);
}

OnlineStatusMonitor::~OnlineStatusMonitor() {
    stop();
    joinWorker();
}

void OnlineStatusMonitor::start() {
    std::unique_lock lock(shared_->mutex);
    if (shared_->running && !shared_->stopRequested) {
        return;
    }
    lock.unlock();
    // A worker that is still finishing its last poll after stop() is waited for here.
    joinWorker();
    lock.lock();
    shared_->stopRequested = false;
    shared_->refreshRequested = false;
    shared_->running = true;
    lock.unlock();
    // Results are posted to this object's thread; the destructor joins the worker first, so the
    // worker never posts to a destroyed monitor, and queued deliveries die with it.
    shared_->worker = std::thread([this, shared = shared_] {
        pollUntilStopped(
            *shared,
            [this](OnlineStatus status) {
                QMetaObject::invokeMethod(
                    this, [this, status] { deliver(status); }, Qt::QueuedConnection);
            },
            [this](QString error) {
                QMetaObject::invokeMethod(
                    this, [this, error] { Q_EMIT pollingFailed(error); }, Qt::QueuedConnection);
            });
    });
}

void OnlineStatusMonitor::refresh() {
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->running && !shared_->stopRequested) {
            shared_->refreshRequested = true;
            shared_->wake.notify_all();
            return;
        }
    }
    start();
}

void OnlineStatusMonitor::stop() {
    std::lock_guard lock(shared_->mutex);
    if (shared_->running && !shared_->stopRequested) {
        logging::trace(QStringLiteral("onlineStatusStream disposed"));
    }
    shared_->stopRequested = true;
    shared_->wake.notify_all();
}

bool OnlineStatusMonitor::isRunning() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->running && !shared_->stopRequested;
}

void OnlineStatusMonitor::deliver(const OnlineStatus& status) {
    const bool wasOnline = isOnline();
    latest_ = status;
    Q_EMIT statusChanged(status);
    if (status.isOnline != wasOnline) {
        Q_EMIT isOnlineChanged(status.isOnline);
    }
}

void OnlineStatusMonitor::joinWorker() {
    if (shared_->worker.joinable()) {
        shared_->worker.join();
    }
}

} // namespace ruzedor::link
