#include "cli/stderr_log_sink.h"

#include <cstdio>

namespace ruzedor::cli {

void StderrLogSink::write(const logging::LogRecord& record) {
    if (record.level < logging::Level::debug)
        return;
    QString line = levelPrintedName(record.level) + QStringLiteral(": ") + record.message;
    if (!record.error.isEmpty())
        line += QStringLiteral(" ") + record.error;
    // Records arrive from worker threads too; one line at a time.
    const std::lock_guard lock(mutex_);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace ruzedor::cli
