#pragma once

#include "config/edits/device_config_edit_state.h"
#include "config/edits/layers_edit_state.h"
#include "config/edits/macros_edit_state.h"
#include "model/behavior/behavior_raw.h"

#include <vector>

namespace ruzedor::config {

// What discarding pending edits would drop, by kind, as the user counts them.
struct EditCounts {
    // Keys with edits, on any layer.
    int keys = 0;
    // Macro steps added, removed or changed.
    int macroSteps = 0;
    // Macro tap and wait times changed.
    int macroTimes = 0;
    // Device settings changed.
    int deviceSettings = 0;

    int total() const { return keys + macroSteps + macroTimes + deviceSettings; }

    friend bool operator==(const EditCounts&, const EditCounts&) = default;
};

// The fewest steps added, removed or changed that turn `before` into `after`: removing the first
// of five steps is one change, not five.
int changedStepCount(const std::vector<model::BehaviorRaw>& before,
                     const std::vector<model::BehaviorRaw>& after);

EditCounts keymapEditCounts(const LayersEditState& layers, const MacrosEditState& macros);
EditCounts deviceEditCounts(const DeviceConfigEditState& device);

} // namespace ruzedor::config
