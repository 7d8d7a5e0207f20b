#pragma once

#include "keyboard_link/online_status.h"

#include <QStringList>

namespace ruzedor::cli {

// The lines `status` prints for an online keyboard, in the current language: the model name, both
// units' firmware versions and battery levels as the Home page shows them, and its warning.
QStringList statusReport(const link::OnlineStatus& status);

} // namespace ruzedor::cli
