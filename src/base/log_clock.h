#pragma once

#include <chrono>
#include <functional>
#include <QDateTime>

namespace ruzedor::logging {

// Where the logger takes its times from; tests substitute fixed ones.
struct LogClock {
    // Local wall-clock time: the records' time stamps and the log file's date.
    std::function<QDateTime()> localNow;
    // Monotonic time: the elapsed time since the logger was created.
    std::function<std::chrono::steady_clock::time_point()> monotonicNow;
};

LogClock systemLogClock();

} // namespace ruzedor::logging
