#pragma once

#include "base/log.h"
#include "base/log_clock.h"

#include <functional>
#include <memory>
#include <QFile>

namespace ruzedor::logging {

// Writes the records of level info and above to one UTF-8 file, opened for appending.
class LogFileSink : public LogSink {
public:
    using StackTraceSource = std::function<QString()>;

    // Throws std::runtime_error when the file cannot be opened. The elapsed time in the records counts from
    // here. The stack source is asked for the trace of the logging call when an error comes without one.
    LogFileSink(const QString& filePath, LogClock clock, StackTraceSource stackTrace);

    void write(const LogRecord& record) override;
    Level lowestLevel() const override { return minimumLevel; }
    QString filePath() const { return file_.fileName(); }

    static constexpr Level minimumLevel = Level::info;

private:
    QFile file_;
    LogClock clock_;
    StackTraceSource stackTrace_;
    std::chrono::steady_clock::time_point start_;
};

// The log file of a run started on the given local date: "<directory>/logs/log_yyyy-MM-dd.log".
QString logFilePath(const QString& directory, const QDate& startDate);

// Creates the application's log file under the directory (making "logs" when missing), installs it as a sink
// and logs "Logger started. Level.info, <path>". Throws std::runtime_error when the folder or the file
// cannot be made.
std::shared_ptr<LogFileSink> startAppLogger(const QString& applicationSupportDirectory,
                                            LogClock clock = systemLogClock(),
                                            LogFileSink::StackTraceSource stackTrace = {});

} // namespace ruzedor::logging
