#pragma once

#include "model/behavior/behavior_raw.h"
#include "model/records/ruzedor_config.h"

#include <cstddef>
#include <map>
#include <optional>
#include <QString>
#include <vector>

namespace ruzedor::config {

// One binding slot that differs: a key of a layer or a step of a macro. A slot present on one
// side only has no binding on the other.
struct BindingChange {
    // The layer or the macro.
    int owner = 0;
    int index = 0;
    std::optional<model::BehaviorRaw> before;
    std::optional<model::BehaviorRaw> after;

    friend bool operator==(const BindingChange&, const BindingChange&) = default;
};

// One setting that differs: a macro's timing or a device setting, named as in the file
// ("idleTime", "defaultTapMs"); `macro` tells which macro a timing belongs to.
struct SettingChange {
    std::optional<int> macro;
    QString name;
    QString before;
    QString after;

    friend bool operator==(const SettingChange&, const SettingChange&) = default;
};

// Everything that differs between two configurations, in layer, macro and step order. The
// firmware identity is left out: the same keymap read from two firmware versions is no change.
struct ConfigComparison {
    std::vector<BindingChange> keys;
    std::vector<BindingChange> macroSteps;
    std::vector<SettingChange> settings;

    friend bool operator==(const ConfigComparison&, const ConfigComparison&) = default;

    bool isEqual() const { return keys.empty() && macroSteps.empty() && settings.empty(); }
    std::size_t changeCount() const { return keys.size() + macroSteps.size() + settings.size(); }
    // How many keys differ on each layer that has any.
    std::map<int, int> keyChangesPerLayer() const;
    // Whether the key at `index` of `layer` differs.
    bool keyDiffers(int layer, int index) const;
};

ConfigComparison compareConfigs(const model::RuzedorConfig& before, const model::RuzedorConfig& after);

} // namespace ruzedor::config
