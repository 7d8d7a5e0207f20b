#pragma once

#include "config/files/config_comparison.h"
#include "model/keys/hid_key_table.h"
#include "model/records/config_repair_record.h"

#include <QStringList>

namespace ruzedor::cli {

// One line per difference, old → new: "Layer 0, key 12: A → B", "Macro 1, step 3: . → Enter",
// "Macro 1, defaultTapMs: 30 → 40", "Device, idleTime: 10000 → 45000". Bindings are shown as
// their key-grid labels, a slot missing on one side as "(none)". A binding that names a key code no
// key has shows that code ("unknown key code 0x07FFFF"), also where reading a file repaired it:
// `beforeRepairs` and `afterRepairs` are the repairs of each side.
QStringList comparisonLines(const config::ConfigComparison& comparison, const model::HidKeyTable& legends,
                            const model::ConfigRepairs& beforeRepairs = {},
                            const model::ConfigRepairs& afterRepairs = {});

} // namespace ruzedor::cli
