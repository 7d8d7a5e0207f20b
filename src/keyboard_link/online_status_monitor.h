#pragma once

// moc cannot parse <compare>, which the records pull in; it needs only the type's name.
#ifndef Q_MOC_RUN
#include "keyboard_link/online_status.h"
#endif

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QObject>
#include <QString>
#include <vector>

namespace ruzedor::link {

class HidKeyboardService;

// Polls the keyboard every 10 seconds (from the end of one poll to the start of the next) on a
// worker thread of its own, through the same open, lock and identity check as every other
// operation, and reports each result on the monitor's thread. The period runs on the service's
// clock. Starting and stopping never wait: a poll that is running when polling stops finishes on
// its worker, releases the keyboard and its result is dropped; a start meanwhile begins a new
// worker, which queues for the keyboard like any other operation.
class OnlineStatusMonitor : public QObject {
    Q_OBJECT

public:
    static constexpr int pollPeriodMilliseconds = 10000;

    explicit OnlineStatusMonitor(std::shared_ptr<HidKeyboardService> service, QObject* parent = nullptr);
    // Stops, and waits for the polls still running to finish and release the keyboard, so that no
    // worker outlives the monitor (the one wait of this class; it happens only on teardown).
    ~OnlineStatusMonitor() override;

    // Starts polling, the first poll at once; nothing when already polling. Does not wait for a
    // poll of a stopped round that is still running.
    void start();
    // Polls at once (right after the running poll, if one is running); starts polling if stopped.
    void refresh();
    // Ends polling; a running poll finishes on its own and its result is dropped. Does not wait.
    void stop();

    bool isRunning() const;
    // False until a status arrives, then that of the latest status.
    bool isOnline() const { return latest_ && latest_->isOnline; }
    const std::optional<OnlineStatus>& latestStatus() const { return latest_; }

Q_SIGNALS:
    // Every poll's result, in order.
    void statusChanged(const ruzedor::link::OnlineStatus& status);
    void isOnlineChanged(bool online);
    // Polling ended because a poll failed with something other than a keyboard error.
    void pollingFailed(const QString& error);

private:
    struct Shared;
    struct Worker;

    // A worker's loop for one round of polling: poll, deliver, wait for the period, a refresh or
    // the end of its round.
    static void pollUntilStopped(Shared& shared, std::uint64_t round,
                                 const std::function<void(OnlineStatus)>& deliver,
                                 const std::function<void(QString)>& fail);
    bool isCurrentRound(std::uint64_t round) const;
    void deliver(const OnlineStatus& status);
    // Joins the workers that have already ended, so that they do not pile up.
    void forgetEndedWorkers();

    std::shared_ptr<Shared> shared_;
    // Only touched on the monitor's thread.
    std::vector<Worker> workers_;
    std::optional<OnlineStatus> latest_;
};

} // namespace ruzedor::link
