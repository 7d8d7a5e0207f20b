#pragma once

// moc cannot parse <compare>, which the records pull in; it needs only the type's name.
#ifndef Q_MOC_RUN
#include "keyboard_link/online_status.h"
#endif

#include <functional>
#include <memory>
#include <optional>
#include <QObject>
#include <QString>

namespace ruzedor::link {

class HidKeyboardService;

// Polls the keyboard every 10 seconds (from the end of one poll to the start of the next) on a
// worker thread of its own, through the same open, lock and identity check as every other
// operation, and reports each result on the monitor's thread. The period runs on the service's
// clock.
class OnlineStatusMonitor : public QObject {
    Q_OBJECT

public:
    static constexpr int pollPeriodMilliseconds = 10000;

    explicit OnlineStatusMonitor(std::shared_ptr<HidKeyboardService> service, QObject* parent = nullptr);
    // Stops, and waits for a poll that is running to finish and release the keyboard.
    ~OnlineStatusMonitor() override;

    // Starts polling, the first poll at once; nothing when already polling.
    void start();
    // Polls at once (right after the running poll, if one is running); starts polling if stopped.
    void refresh();
    // Ends polling after the running poll, if any; does not wait for it.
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

    // The worker's loop: poll, deliver, wait for the period, a refresh or a stop.
    static void pollUntilStopped(Shared& shared, const std::function<void(OnlineStatus)>& deliver,
                                 const std::function<void(QString)>& fail);
    void deliver(const OnlineStatus& status);
    void joinWorker();

    std::shared_ptr<Shared> shared_;
    std::optional<OnlineStatus> latest_;
};

} // namespace ruzedor::link
