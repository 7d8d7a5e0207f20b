#pragma once

#include "base/log.h"

#include <chrono>
#include <QDateTime>
#include <QStringList>

// The text of log records as they appear in the log file.
namespace ruzedor::logging {

// "[INFO]", "[WARN]", ...
QString levelLabel(Level level);
// The xterm 256-colour foreground number that wraps the level's lines; 0 for none (debug).
int levelColour(Level level);

// "14:03:22.481 (+0:00:05.112233)": local time, then the time since the logger was created.
QString formatTimeStamp(const QDateTime& localTime, std::chrono::microseconds sinceStart);

// At most 8 frame lines "#0   frame" from a stack trace text: empty lines and the frames of the logging
// code itself are dropped, and each frame's own leading number is replaced.
QStringList formatStackLines(const QString& stackTrace);

// All lines of one record, each ended by a line feed: the error text lines and the stack lines when an error
// is attached, then the main line (time stamp, label, message with its line feeds kept). Lines of a coloured
// level are wrapped in the level's ANSI colour sequence.
QString formatRecord(const LogRecord& record, const QDateTime& localTime,
                     std::chrono::microseconds sinceStart);

} // namespace ruzedor::logging
