#pragma once

#include "model/behavior/behavior.h"
#include "model/keys/hid_key.h"
#include "model/keys/hid_key_table.h"

#include <optional>
#include <QString>

namespace ruzedor::model {

// One sentence describing the configured action, in the current language. The entries are the
// key table entries of firstKey and secondKey, or none when a key is not in the table.
QString tooltipText(const Behavior& behavior, const std::optional<HidKey>& firstEntry,
                    const std::optional<HidKey>& secondEntry);

// The same, with the entries looked up in the given key table.
QString tooltipText(const Behavior& behavior, const HidKeyTable& keyTable);

// A key as tooltips write it: modifiers and symbol, or "[KEYCODE]" without an entry.
QString tooltipKeyText(const KeyStroke& key, const std::optional<HidKey>& entry);

} // namespace ruzedor::model
