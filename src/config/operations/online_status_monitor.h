#pragma once

#include "config/operations/keyboard_job_runner.h"
#include "keyboard_link/online_status.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <QObject>
#include <QString>
#include <QTimer>

namespace ruzedor::link {
class HidKeyboardService;
}

namespace ruzedor::config {

// Polls the keyboard every period, 10 seconds unless told otherwise (from the end of one poll to the
// start of the next), through the same open, lock and identity check as every other operation,
// and reports each result on the monitor's thread. The polls run as jobs on a worker thread of the
// monitor's own, so that they queue for the keyboard beside the operations, not behind them.
// Starting and stopping never wait: a poll that is running when polling stops finishes on the
// worker, releases the keyboard and its result is dropped; a start meanwhile queues its first poll
// behind it.
class OnlineStatusMonitor : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultPollPeriod{10000};

    explicit OnlineStatusMonitor(std::shared_ptr<link::HidKeyboardService> service,
                                 std::chrono::milliseconds pollPeriod = defaultPollPeriod,
                                 QObject* parent = nullptr);
    // Stops, and waits for the polls still running or queued to finish and release the keyboard
    // (the one wait of this class; it happens only on teardown).
    ~OnlineStatusMonitor() override;

    // Starts polling, the first poll at once; nothing when already polling. Does not wait for a
    // poll of a stopped round that is still running.
    void start();
    // Polls at once (right after the running poll, if one is running); starts polling if stopped.
    void refresh();
    // Ends polling; a running poll finishes on its own and its result is dropped. Does not wait.
    void stop();

    bool isRunning() const { return running_; }
    // False until a status arrives, then that of the latest status.
    bool isOnline() const { return latest_ && latest_->isOnline; }
    const std::optional<link::OnlineStatus>& latestStatus() const { return latest_; }

Q_SIGNALS:
    // Every poll's result, in order.
    void statusChanged(const ruzedor::link::OnlineStatus& status);
    void isOnlineChanged(bool online);
    // Polling ended because a poll failed with something other than a keyboard error.
    void pollingFailed(const QString& error);

private:
    void pollNow();
    void finishPoll(std::uint64_t round, JobOutcome<link::OnlineStatus> outcome);
    void deliver(const link::OnlineStatus& status);

    std::shared_ptr<link::HidKeyboardService> service_;
    // The wait between the end of one poll and the start of the next.
    QTimer nextPoll_;
    // Every start and stop begins a new round; a poll's result from a round that is over is dropped.
    std::uint64_t round_ = 0;
    bool running_ = false;
    // A poll of the current round is on its way; a refresh meanwhile polls again once it is back.
    bool polling_ = false;
    bool refreshRequested_ = false;
    std::optional<link::OnlineStatus> latest_;
    // Last: destroyed first, so that no result arrives at a half-destroyed object.
    KeyboardJobRunner runner_;
};

} // namespace ruzedor::config
