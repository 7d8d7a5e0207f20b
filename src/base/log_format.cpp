/*
 * Turns a log record into the coloured text lines of the log file. formatRecord puts the error
 * text and the filtered stack frames above the main line and passes each piece through wrap, which
 * adds the colour and the closing line feed. The functions keep no state between calls apart from
 * the compiled patterns, and both times come from the caller.
 */
#include "base/log_format.h"

#include <QRegularExpression>

namespace ruzedor::logging {

namespace {

constexpr int maxStackLines = 8;

// Frames of the logger, of the stack capture and of the C++ library's own plumbing (std::function calls,
// thread start-up) say nothing about where the record came from. The plumbing is known by its names
// too, because a frame may come without its source file (seen in unoptimised builds).
bool isLoggingFrame(const QString& frame) {
    static const QRegularExpression own(
        QStringLiteral("ruzedor::logging::|boost::stacktrace::|/src/base/log|/src/diagnostics/|/include/"
                       "c\\+\\+/|libstdc\\+\\+\\.so|std::function<|std::_Function_handler<"));
    return own.match(frame).hasMatch();
}

QString withoutFrameNumber(const QString& frame) {
    // " 3# foo at bar.cpp:12" (Boost), "#3      foo" and "3 foo" all name the frame after a number.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*#?\\d+#?\\s+"));
    // Works on a copy, as remove() edits in place. The pattern wants white space after the number,
    // so a frame that starts with an address such as 0x7f10 keeps it.
    return QString(frame).remove(leadingNumber);
}

QString wrap(const QString& line, int colour) {
    if (colour == 0) {
        return line + QLatin1Char('\n');
    }
    // arg() fills in the colour before the line is appended, so a %1 inside the logged text stays
    // as it is.
    return QStringLiteral("\x1b[38;5;%1m").arg(colour) + line + QStringLiteral("\x1b[0m\n");
}

} // namespace

QString levelLabel(Level level) {
    switch (level) {
    case Level::trace:
        return QStringLiteral("[TRACE]");
    case Level::debug:
        return QStringLiteral("[DEBUG]");
    case Level::info:
        return QStringLiteral("[INFO]");
    case Level::warning:
        return QStringLiteral("[WARN]");
    case Level::error:
        return QStringLiteral("[ERROR]");
    case Level::fatal:
        return QStringLiteral("[FATAL]");
    }
    return {};
}

int levelColour(Level level) {
    switch (level) {
    case Level::trace:
        return 244;
    case Level::debug:
        return 0;
    case Level::info:
        return 12;
    case Level::warning:
        return 208;
    case Level::error:
        return 196;
    case Level::fatal:
        return 199;
    }
    return 0;
}

// Splits the elapsed time by taking off the larger units first: 65,112,233 microseconds give 0
// hours, 1 minute, 5 seconds and 112233, printed as (+0:01:05.112233). A negative time counts as
// zero. Hours are neither padded nor wrapped at 24.
QString formatTimeStamp(const QDateTime& localTime, std::chrono::microseconds sinceStart) {
    using namespace std::chrono;
    const auto total = sinceStart.count() < 0 ? microseconds(0) : sinceStart;
    const auto hours = duration_cast<std::chrono::hours>(total);
    const auto minutes = duration_cast<std::chrono::minutes>(total - hours);
    const auto seconds = duration_cast<std::chrono::seconds>(total - hours - minutes);
    const auto micros = total - hours - minutes - seconds;
    return localTime.toString(QStringLiteral("HH:mm:ss.zzz")) +
           QStringLiteral(" (+%1:%2:%3.%4)")
               .arg(hours.count())
               .arg(minutes.count(), 2, 10, QLatin1Char('0'))
               .arg(seconds.count(), 2, 10, QLatin1Char('0'))
               .arg(micros.count(), 6, 10, QLatin1Char('0'));
}

QStringList formatStackLines(const QString& stackTrace) {
    QStringList lines;
    for (const QString& frame : stackTrace.split(QLatin1Char('\n'))) {
        // Counts the lines kept, not the frames read, so dropped frames do not use up the limit.
        if (lines.size() == maxStackLines) {
            break;
        }
        if (frame.trimmed().isEmpty() || isLoggingFrame(frame)) {
            continue;
        }
        // The number is the count of lines kept so far, so numbering runs from #0 without gaps
        // whatever was dropped.
        lines.append(QStringLiteral("#%1   ").arg(lines.size()) + withoutFrameNumber(frame));
    }
    return lines;
}

QString formatRecord(const LogRecord& record, const QDateTime& localTime,
                     std::chrono::microseconds sinceStart) {
    const int colour = levelColour(record.level);
    QString text;
    // The stack trace is printed only along with an error text; without one it is left out.
    if (!record.error.isEmpty()) {
        for (const QString& line : record.error.split(QLatin1Char('\n'))) {
            text += wrap(line, colour);
        }
        for (const QString& line : formatStackLines(record.stackTrace)) {
            text += wrap(line, colour);
        }
    }
    // The message is not split, so one colour sequence spans all its lines.
    text += wrap(formatTimeStamp(localTime, sinceStart) + QLatin1Char(' ') + levelLabel(record.level) +
                     QLatin1Char(' ') + record.message,
                 colour);
    return text;
}

} // namespace ruzedor::logging
