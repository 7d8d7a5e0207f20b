#pragma once

#include "base/log.h"

#include <mutex>

namespace ruzedor::cli {

// Writes every log record from debug level up to standard error (--verbose).
class StderrLogSink : public logging::LogSink {
public:
    void write(const logging::LogRecord& record) override;
    logging::Level lowestLevel() const override { return logging::Level::debug; }

private:
    std::mutex mutex_;
};

} // namespace ruzedor::cli
