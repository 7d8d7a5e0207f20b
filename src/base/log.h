#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <QString>
#include <utility>
#include <vector>

// The process-wide application logger. Every layer logs through these functions;
// where the records go is decided by the sinks installed at start-up (the daily log
// file in the application, nothing in tests unless a test captures them).
namespace ruzedor::logging {

enum class Level { trace, debug, info, warning, error, fatal };

// "Level.info" etc.
QString levelPrintedName(Level level);

struct LogRecord {
    Level level = Level::info;
    QString message;
    QString error;      // text form of an attached error object, empty when none
    QString stackTrace; // attached stack trace, empty when none (the sink may capture one)
};

// Receives every record, whatever its level; a sink applies its own minimum level.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogRecord& record) = 0;
    // The lowest level this sink keeps; records below it may not be built at all.
    virtual Level lowestLevel() const { return Level::trace; }
};

// Installs a sink for the rest of the process (or until removed). Thread-safe.
void addSink(std::shared_ptr<LogSink> sink);
void removeSink(const std::shared_ptr<LogSink>& sink);

// True when some installed sink keeps records of this level. Callers that build costly texts (packet
// dumps on every command) ask first.
bool isEnabled(Level level);

void log(Level level, const QString& message, const QString& error = {}, const QString& stackTrace = {});

inline void trace(const QString& message) {
    log(Level::trace, message);
}
inline void debug(const QString& message) {
    log(Level::debug, message);
}
// Builds the message only when a sink keeps the level: packet dumps cost more than the exchange itself.
template <std::invocable MakeMessage> void trace(MakeMessage&& makeMessage) {
    if (isEnabled(Level::trace)) {
        log(Level::trace, std::forward<MakeMessage>(makeMessage)());
    }
}
inline void info(const QString& message) {
    log(Level::info, message);
}
inline void warning(const QString& message) {
    log(Level::warning, message);
}
inline void error(const QString& message, const QString& errorText = {}) {
    log(Level::error, message, errorText);
}
inline void fatal(const QString& message, const QString& errorText = {}, const QString& stackTrace = {}) {
    log(Level::fatal, message, errorText, stackTrace);
}

// Collects every record logged while it is alive (tests assert on log lines with it).
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    std::vector<LogRecord> records() const;
    // True when some record of this level has a message that starts with the prefix.
    bool contains(Level level, const QString& messagePrefix) const;
    int count(Level level, const QString& messagePrefix) const;
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

} // namespace ruzedor::logging
