/*
 * Walks the calling thread's stack with Boost.Stacktrace and returns the printed frames as one
 * text.
 */
#include "diagnostics/stack_trace.h"

#include <boost/stacktrace.hpp>
#include <sstream>

namespace ruzedor::logging {

QString captureStackTrace() {
    std::ostringstream text;
    text << boost::stacktrace::stacktrace();
    return QString::fromStdString(text.str());
}

} // namespace ruzedor::logging
