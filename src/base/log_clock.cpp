/*
 * Supplies the logger's real times from QDateTime and std::chrono::steady_clock.
 */
#include "base/log_clock.h"

namespace ruzedor::logging {

LogClock systemLogClock() {
    return {[] { return QDateTime::currentDateTime(); }, [] { return std::chrono::steady_clock::now(); }};
}

} // namespace ruzedor::logging
