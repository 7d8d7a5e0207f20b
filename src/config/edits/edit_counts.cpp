/*
 * Turns pending edits into the numbers of changed keys, macro steps, macro times and device
 * settings. The keymap and the device function each fill their own fields and leave the others at
 * zero. Macro steps are counted by edit distance, so a shift of the steps behind an insertion or
 * removal does not count as changes.
 */
#include "config/edits/edit_counts.h"

#include <algorithm>
#include <set>

namespace ruzedor::config {

int changedStepCount(const std::vector<model::BehaviorRaw>& before,
                     const std::vector<model::BehaviorRaw>& after) {
    // Edit distance, one row at a time; a macro holds a few dozen steps at most.
    std::vector<int> row(after.size() + 1);
    // Building the first `column` steps from an empty list takes that many additions.
    for (std::size_t column = 0; column < row.size(); ++column)
        row[column] = static_cast<int>(column);
    for (std::size_t line = 1; line <= before.size(); ++line) {
        int diagonal = row[0];
        row[0] = static_cast<int>(line);
        for (std::size_t column = 1; column <= after.size(); ++column) {
            const int above = row[column];
            const int changed = diagonal + (before[line - 1] == after[column - 1] ? 0 : 1);
            // The candidates are a removal, an addition, and a change or match. For before [A, B,
            // C] and after [B, C] the row goes from [0, 1, 2] through [1, 1, 2] and [2, 1, 2] to
            // [3, 2, 1], so the result is 1.
            row[column] = std::min({above + 1, row[column - 1] + 1, changed});
            diagonal = above;
        }
    }
    return row.back();
}

EditCounts keymapEditCounts(const LayersEditState& layers, const MacrosEditState& macros) {
    EditCounts counts;
    // The history names every edited key, once per edit.
    counts.keys = static_cast<int>(std::set<int>(layers.history().begin(), layers.history().end()).size());
    for (const auto& [index, loaded] : macros.base) {
        const auto edited = macros.edit.find(index);
        // A macro that is no longer in the edited map is compared with the default macro.
        const model::MacroInfo& now = edited == macros.edit.end() ? defaultMacro() : edited->second;
        counts.macroSteps += changedStepCount(loaded.bindings, now.bindings);
        counts.macroTimes += (loaded.config.defaultTapMs != now.config.defaultTapMs) +
                             (loaded.config.defaultWaitMs != now.config.defaultWaitMs);
    }
    return counts;
}

EditCounts deviceEditCounts(const DeviceConfigEditState& device) {
    return {.deviceSettings = device.changedSettingCount()};
}

} // namespace ruzedor::config
