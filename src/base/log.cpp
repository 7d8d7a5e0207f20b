#include "base/log.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace ruzedor::logging {

namespace {

struct Registry {
    // Recursive: a fatal error raised while a sink writes (std::terminate, a Qt fatal message) logs again
    // on the same thread, and that must not deadlock.
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    // The lowest level any sink keeps; read without the lock on every query.
    std::atomic<int> lowest{static_cast<int>(Level::fatal) + 1};

    void updateLowest() {
        int level = static_cast<int>(Level::fatal) + 1;
        for (const auto& sink : sinks) {
            level = std::min(level, static_cast<int>(sink->lowestLevel()));
        }
        lowest.store(level, std::memory_order_relaxed);
    }
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

QString levelPrintedName(Level level) {
    switch (level) {
    case Level::trace:
        return QStringLiteral("Level.trace");
    case Level::debug:
        return QStringLiteral("Level.debug");
    case Level::info:
        return QStringLiteral("Level.info");
    case Level::warning:
        return QStringLiteral("Level.warning");
    case Level::error:
        return QStringLiteral("Level.error");
    case Level::fatal:
        return QStringLiteral("Level.fatal");
    }
    return {};
}

void addSink(std::shared_ptr<LogSink> sink) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.sinks.push_back(std::move(sink));
    r.updateLowest();
}

void removeSink(const std::shared_ptr<LogSink>& sink) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase(r.sinks, sink);
    r.updateLowest();
}

bool isEnabled(Level level) {
    return static_cast<int>(level) >= registry().lowest.load(std::memory_order_relaxed);
}

void log(Level level, const QString& message, const QString& error, const QString& stackTrace) {
    const LogRecord record{level, message, error, stackTrace};
    auto& r = registry();
    // Sinks are called under the lock so that the lines of one record are never interleaved
    // with another thread's record.
    std::lock_guard lock(r.mutex);
    for (const auto& sink : r.sinks) {
        sink->write(record);
    }
}

class ScopedLogCapture::Sink : public LogSink {
public:
    void write(const LogRecord& record) override {
        std::lock_guard lock(mutex);
        records.push_back(record);
    }
    mutable std::mutex mutex;
    std::vector<LogRecord> records;
};

ScopedLogCapture::ScopedLogCapture()
    : sink_(std::make_shared<Sink>()) {
    addSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
    removeSink(sink_);
}

std::vector<LogRecord> ScopedLogCapture::records() const {
    std::lock_guard lock(sink_->mutex);
    return sink_->records;
}

int ScopedLogCapture::count(Level level, const QString& messagePrefix) const {
    std::lock_guard lock(sink_->mutex);
    return static_cast<int>(
        std::count_if(sink_->records.begin(), sink_->records.end(), [&](const LogRecord& r) {
            return r.level == level && r.message.startsWith(messagePrefix);
        }));
}

bool ScopedLogCapture::contains(Level level, const QString& messagePrefix) const {
    return count(level, messagePrefix) > 0;
}

void ScopedLogCapture::clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->records.clear();
}

} // namespace ruzedor::logging
