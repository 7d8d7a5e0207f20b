#pragma once

#include "keyboard_link/operation_progress.h"

#include <QString>

namespace ruzedor::config {

// The running job's phase and count for the busy overlay and the command-line progress line:
// "Writing to the keyboard: 120 of 470 commands"; while the keyboard stores, only that it is waited
// for, since the status queries are no work done.
QString progressText(const link::ProgressReport& report);

} // namespace ruzedor::config
