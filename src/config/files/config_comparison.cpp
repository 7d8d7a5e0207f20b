/*
 * Compares two configurations slot by slot and setting by setting and collects the differences in
 * a ConfigComparison. compareConfigs walks the layers, then the macros, then the device settings;
 * the helpers append to a vector of the result only where the two sides differ, so equal input
 * leaves all three vectors empty. A layer or macro present on one side only is still visited, with
 * a null pointer for the missing side.
 */
#include "config/files/config_comparison.h"

#include <algorithm>
#include <set>

namespace ruzedor::config {

namespace {

using Bindings = std::vector<model::BehaviorRaw>;

// Gives nothing both for a missing owner (null) and for an index past the end, so the tail of a
// shorter list compares as unbound.
std::optional<model::BehaviorRaw> slot(const Bindings* bindings, std::size_t index) {
    if (!bindings || index >= bindings->size())
        return std::nullopt;
    return (*bindings)[index];
}

void compareBindings(int owner, const Bindings* before, const Bindings* after,
                     std::vector<BindingChange>& out) {
    // The longer side sets the range: with 3 bindings before and 5 after, indexes 3 and 4 are
    // reported with an empty `before`.
    const std::size_t count = std::max(before ? before->size() : 0, after ? after->size() : 0);
    for (std::size_t index = 0; index < count; ++index) {
        auto old = slot(before, index);
        auto next = slot(after, index);
        if (old != next)
            out.push_back({owner, static_cast<int>(index), old, next});
    }
}

// Calls `visit(key, before or null, after or null)` for every key of either map, in key order.
template <typename Map, typename Visit> void forEitherKey(const Map& before, const Map& after, Visit visit) {
    // The set merges the keys of both maps, sorted and without duplicates: {0, 2} and {1, 2} lead
    // to visits of 0, 1 and 2.
    std::set<int> keys;
    for (const auto& entry : before)
        keys.insert(entry.first);
    for (const auto& entry : after)
        keys.insert(entry.first);
    for (const int key : keys) {
        const auto old = before.find(key);
        const auto next = after.find(key);
        // The pointers lead into the maps themselves, so `visit` must not keep them longer than
        // the maps live.
        visit(key, old == before.end() ? nullptr : &old->second,
              next == after.end() ? nullptr : &next->second);
    }
}

// Values arrive already as text, so one kind of SettingChange serves both numbers and flags.
void compareSetting(std::optional<int> macro, const char* name, const QString& before, const QString& after,
                    std::vector<SettingChange>& out) {
    if (before != after)
        out.push_back({macro, QLatin1String(name), before, after});
}

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void compareMacros(const model::Keymap::MacroMap& before, const model::Keymap::MacroMap& after,
                   ConfigComparison& out) {
    forEitherKey(before, after, [&](int macro, const model::MacroInfo* old, const model::MacroInfo* next) {
        // A macro missing on one side is compared with the default timings, so an added macro
        // reports a timing only where it departs from them.
        const model::MacroConfig oldConfig = old ? old->config : model::MacroConfig{};
        const model::MacroConfig nextConfig = next ? next->config : model::MacroConfig{};
        // The step count shows in the steps themselves.
        compareSetting(macro, "defaultTapMs", QString::number(oldConfig.defaultTapMs),
                       QString::number(nextConfig.defaultTapMs), out.settings);
        compareSetting(macro, "defaultWaitMs", QString::number(oldConfig.defaultWaitMs),
                       QString::number(nextConfig.defaultWaitMs), out.settings);
        compareBindings(macro, old ? &old->bindings : nullptr, next ? &next->bindings : nullptr,
                        out.macroSteps);
    });
}

} // namespace

// A new layer's count starts at zero, so changes on layers 0, 0 and 2 give {0: 2, 2: 1}; a layer
// without changes gets no entry.
std::map<int, int> ConfigComparison::keyChangesPerLayer() const {
    std::map<int, int> counts;
    for (const BindingChange& change : keys)
        ++counts[change.owner];
    return counts;
}

bool ConfigComparison::keyDiffers(int layer, int index) const {
    return std::any_of(keys.begin(), keys.end(), [&](const BindingChange& change) {
        return change.owner == layer && change.index == index;
    });
}

ConfigComparison compareConfigs(const model::RuzedorConfig& before, const model::RuzedorConfig& after) {
    ConfigComparison result;
    forEitherKey(before.keymap.layerMap, after.keymap.layerMap,
                 [&](int layer, const Bindings* old, const Bindings* next) {
                     compareBindings(layer, old, next, result.keys);
                 });
    // Runs before the device settings, so macro timings come first in `settings`.
    compareMacros(before.keymap.macroMap, after.keymap.macroMap, result);
    const model::DeviceConfig& old = before.deviceConfig;
    const model::DeviceConfig& next = after.deviceConfig;
    compareSetting(std::nullopt, "idleTime", QString::number(old.idleTime), QString::number(next.idleTime),
                   result.settings);
    compareSetting(std::nullopt, "sleepTime", QString::number(old.sleepTime), QString::number(next.sleepTime),
                   result.settings);
    compareSetting(std::nullopt, "sleepEnabled", boolText(old.sleepEnabled), boolText(next.sleepEnabled),
                   result.settings);
    return result;
}

} // namespace ruzedor::config
