#pragma once

#include "config/files/config_comparison.h"
#include "model/keys/hid_key_table.h"

#include <QStringList>

namespace ruzedor::cli {

// One line per difference, old → new: "Layer 0, key 12: A → B", "Macro 1, step 3: . → Enter",
// "Macro 1, defaultTapMs: 30 → 40", "Device, idleTime: 10000 → 45000". Bindings are shown as
// their key-grid labels, a slot missing on one side as "(none)".
QStringList comparisonLines(const config::ConfigComparison& comparison, const model::HidKeyTable& legends);

} // namespace ruzedor::cli
