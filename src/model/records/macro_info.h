#pragma once

#include "model/behavior/behavior_raw.h"
#include "model/records/macro_config.h"

#include <QString>
#include <vector>

namespace ruzedor::model {

// One macro: its configuration and its steps in order.
struct MacroInfo {
    MacroConfig config{};
    std::vector<BehaviorRaw> bindings{};

    friend bool operator==(const MacroInfo&, const MacroInfo&) = default;

    // Copy with other steps; bindingsCount follows the new list so the two never disagree.
    MacroInfo withBindings(std::vector<BehaviorRaw> newBindings) const;

    // "MacroInfo(config: MacroConfig(...), bindings: [BehaviorRaw(...), ...])"
    QString toString() const;
};

// "[BehaviorRaw(...), BehaviorRaw(...)]", the printed form of a binding list.
QString behaviorRawListText(const std::vector<BehaviorRaw>& raws);

} // namespace ruzedor::model
