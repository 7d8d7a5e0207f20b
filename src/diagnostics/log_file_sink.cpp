/*
 * Appends log records to one file and sets that file up when logging starts. startAppLogger
 * derives the path from the clock's local date, makes the folder, builds the sink and registers it
 * before logging the first line, so that line reaches the file too. Elapsed times come from the
 * monotonic clock and printed times from the local one, so changing the system time does not
 * disturb the elapsed part.
 */
#include "diagnostics/log_file_sink.h"

#include "base/log_format.h"
#include "diagnostics/stack_trace.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace ruzedor::logging {

// An empty stack source, the default in startAppLogger, falls back to captureStackTrace. start_
// reads the member clock_, not the moved-from parameter, which relies on clock_ being declared
// before it.
LogFileSink::LogFileSink(const QString& filePath, LogClock clock, StackTraceSource stackTrace)
    : file_(filePath)
    , clock_(std::move(clock))
    , stackTrace_(stackTrace ? std::move(stackTrace) : StackTraceSource(captureStackTrace))
    , start_(clock_.monotonicNow()) {
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) {
        throw std::runtime_error("Unable to open the log file " + filePath.toStdString() + ": " +
                                 file_.errorString().toStdString());
    }
}

void LogFileSink::write(const LogRecord& record) {
    if (record.level < minimumLevel) {
        return;
    }
    // The record is const, so a missing trace is added to a copy; a trace the caller supplied is
    // kept.
    LogRecord complete = record;
    if (!complete.error.isEmpty() && complete.stackTrace.isEmpty()) {
        complete.stackTrace = stackTrace_();
    }
    const auto sinceStart =
        std::chrono::duration_cast<std::chrono::microseconds>(clock_.monotonicNow() - start_);
    file_.write(formatRecord(complete, clock_.localNow(), sinceStart).toUtf8());
    // Every record reaches the disk at once, so the last lines before a crash are not lost.
    file_.flush();
}

QString logFilePath(const QString& directory, const QDate& startDate) {
    return QDir(directory).filePath(QStringLiteral("logs/log_") +
                                    startDate.toString(QStringLiteral("yyyy-MM-dd")) +
                                    QStringLiteral(".log"));
}

std::shared_ptr<LogFileSink> startAppLogger(const QString& applicationSupportDirectory, LogClock clock,
                                            LogFileSink::StackTraceSource stackTrace) {
    if (applicationSupportDirectory.isEmpty()) {
        throw std::runtime_error("Unable to get application support directory");
    }
    // The file is chosen once: a run that passes midnight keeps its start day's file.
    const QString path = logFilePath(applicationSupportDirectory, clock.localNow().date());
    // mkpath also succeeds when the folder already exists, so a later run on the same day goes on
    // to append to the same file.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        throw std::runtime_error("Unable to create the log directory " +
                                 QFileInfo(path).absolutePath().toStdString());
    }
    auto sink = std::make_shared<LogFileSink>(path, std::move(clock), std::move(stackTrace));
    addSink(sink);
    info(QStringLiteral("Logger started. ") + levelPrintedName(LogFileSink::minimumLevel) +
         QStringLiteral(", ") + sink->filePath());
    return sink;
}

} // namespace ruzedor::logging
