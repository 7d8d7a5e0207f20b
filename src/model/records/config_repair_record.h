#pragma once

#include "model/behavior/behavior_checks.h"
#include "model/records/ruzedor_config.h"

#include <optional>
#include <QString>
#include <vector>

namespace ruzedor::model {

// One value the repair pass changed in a configuration it read, and why. The pass changes only
// the copy the editors start from: what the keyboard held stays as it was for the backups.

enum class RepairReason {
    unsupportedKind,
    unknownKey,
    noSuchLayer,
    noSuchMacro,
    noSuchProfile,
    timeOutOfRange,
    tooManySteps,
};

// The reason a parameter fault gives.
RepairReason repairReasonOf(ParameterFault fault);

// The usages of a binding's unknown keys as written in the repair report: "0x07FFFF", two joined
// with ", "; empty when every key is known.
QString unknownKeyCodes(const BehaviorRaw& raw);

// Where the changed value sits. `group` is the layer or macro number, `index` the key's binding
// index or the macro step; the times and the step count of a macro use `group` only, the device
// times neither.
struct RepairPlace {
    enum class Part { layerKey, macroStep, macroTapTime, macroWaitTime, macroLength, idleTime, sleepTime };
    Part part = Part::layerKey;
    int group = 0;
    int index = 0;

    friend bool operator==(const RepairPlace&, const RepairPlace&) = default;
};

struct ConfigRepair {
    RepairPlace place;
    // The value as read and as written: the behavior's short label, or a number in the unit the
    // record holds (milliseconds for times). A binding repaired for an unknown key holds the key
    // codes as read instead ("0x07FFFF"), which its decoded label has lost.
    QString before;
    QString after;
    RepairReason reason = RepairReason::unsupportedKind;

    friend bool operator==(const ConfigRepair&, const ConfigRepair&) = default;
};

using ConfigRepairs = std::vector<ConfigRepair>;

// A configuration after the repair pass, with what the pass changed.
struct RepairedConfig {
    RuzedorConfig config;
    ConfigRepairs repairs;
};

} // namespace ruzedor::model
