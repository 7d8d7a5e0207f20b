/*
 * Runs polling as a chain: pollNow queues one job, finishPoll receives its outcome and either
 * polls again at once or arms the single-shot timer, which calls pollNow. The job's callback
 * carries the value round_ had when it was queued, and start and stop both advance round_, which
 * is how a late outcome is recognised. A job that ends in an exception breaks the chain until
 * start or refresh is called.
 */
#include "config/operations/online_status_monitor.h"

#include "base/log.h"
#include "keyboard_link/hid_keyboard_service.h"

#include <exception>
#include <utility>

namespace ruzedor::config {

namespace {

QString messageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

OnlineStatusMonitor::OnlineStatusMonitor(std::shared_ptr<link::HidKeyboardService> service,
                                         std::chrono::milliseconds pollPeriod, QObject* parent)
    : QObject(parent)
    , service_(std::move(service))
    , nextPoll_(this)
    , runner_(this) {
    nextPoll_.setObjectName(QStringLiteral("nextPoll"));
    nextPoll_.setSingleShot(true);
    nextPoll_.setInterval(pollPeriod);
    connect(&nextPoll_, &QTimer::timeout, this, &OnlineStatusMonitor::pollNow);
}

OnlineStatusMonitor::~OnlineStatusMonitor() {
    stop();
}

void OnlineStatusMonitor::start() {
    if (running_) {
        return;
    }
    running_ = true;
    ++round_;
    pollNow();
}

void OnlineStatusMonitor::refresh() {
    if (!running_) {
        start();
    } else if (polling_) {
        // However many refreshes arrive during one poll, the flag leads to a single further poll.
        refreshRequested_ = true;
    } else {
        pollNow();
    }
}

void OnlineStatusMonitor::stop() {
    if (!running_) {
        return;
    }
    logging::trace(QStringLiteral("onlineStatusStream disposed"));
    running_ = false;
    // Without a new number, a stop and start during a poll would let the old result pass as the
    // new round's and leave two chains running.
    ++round_;
    polling_ = false;
    refreshRequested_ = false;
    nextPoll_.stop();
}

void OnlineStatusMonitor::pollNow() {
    // A refresh can come while the timer is armed; left running, it would add a second poll.
    nextPoll_.stop();
    polling_ = true;
    runner_.run<link::OnlineStatus>(
        [service = service_](const link::ProgressCallback&) { return link::pollOnlineStatus(*service); },
        nullptr,
        [this, round = round_](JobOutcome<link::OnlineStatus> outcome) {
            finishPoll(round, std::move(outcome));
        });
}

void OnlineStatusMonitor::finishPoll(std::uint64_t round, JobOutcome<link::OnlineStatus> outcome) {
    if (round != round_) {
        logging::trace(QStringLiteral("already disposed"));
        return;
    }
    polling_ = false;
    if (auto* status = std::get_if<0>(&outcome)) {
        // Scheduled before the signals, so that a listener's refresh or stop finds it in place.
        if (std::exchange(refreshRequested_, false)) {
            pollNow();
        } else {
            nextPoll_.start();
        }
        deliver(*status);
        return;
    }
    running_ = false;
    refreshRequested_ = false;
    Q_EMIT pollingFailed(messageOf(std::get<1>(outcome)));
}

void OnlineStatusMonitor::deliver(const link::OnlineStatus& status) {
    // Read before latest_ is replaced, because isOnline() derives from it. A first status that is
    // offline therefore emits statusChanged alone.
    const bool wasOnline = isOnline();
    latest_ = status;
    Q_EMIT statusChanged(status);
    if (status.isOnline != wasOnline) {
        Q_EMIT isOnlineChanged(status.isOnline);
    }
}

} // namespace ruzedor::config
