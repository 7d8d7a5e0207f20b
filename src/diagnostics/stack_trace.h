#pragma once

#include <QString>

namespace ruzedor::logging {

// The calling thread's stack as text, one frame a line ("function at file:line" where debug information
// allows). Frames of this capture itself are included; the record formatter drops them.
QString captureStackTrace();

} // namespace ruzedor::logging
