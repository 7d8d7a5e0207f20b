/*
 * Compares what was written with what was read back and describes the first difference found, or
 * returns nothing. readBackDifference completes the written side, has compareConfigs list the
 * changes, and lets keymapText go through key bindings, layers and macros before the device config
 * is looked at. In each binding change, `before` is the written value and `after` the read one.
 */
#include "config/operations/read_back_check.h"

#include "config/files/config_comparison.h"

namespace ruzedor::config {

namespace {

using Bindings = std::vector<model::BehaviorRaw>;

QString writtenRead(const QString& place, const QString& written, const QString& read) {
    return QStringLiteral("%1: written %2, read %3").arg(place, written, read);
}

QString placeName(const char* owner, int number) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(owner)).arg(number);
}

// The pointer leads into `map` and is valid only while that entry lives; null means the key is
// absent.
template <typename Map> const typename Map::mapped_type* entry(const Map& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// A binding slot that differs. A slot on one side only belongs to a list that is missing, was not
// written, or has another length.
QString bindingText(const QString& place, const BindingChange& change, const Bindings* written,
                    const Bindings* read) {
    if (!read)
        return place + QStringLiteral(" is missing");
    if (!written)
        return place + QStringLiteral(" was not written");
    // Both values exist only when both lists reach this slot. With 3 bindings written to layer 1
    // and 2 read, the extra slot has no `after`, and the text becomes "layer(1) binding count:
    // written 3, read 2".
    if (change.before && change.after)
        return writtenRead(QStringLiteral("%1, index(%2)").arg(place).arg(change.index),
                           change.before->toString(), change.after->toString());
    return writtenRead(place + QStringLiteral(" binding count"), QString::number(written->size()),
                       QString::number(read->size()));
}

// A list that one side lacks and the other holds empty shows in no binding slot.
template <typename Map>
std::optional<QString> presenceText(const char* owner, const Map& written, const Map& read) {
    for (const auto& entry : written) {
        if (!read.contains(entry.first))
            return placeName(owner, entry.first) + QStringLiteral(" is missing");
    }
    for (const auto& entry : read) {
        if (!written.contains(entry.first))
            return placeName(owner, entry.first) + QStringLiteral(" was not written");
    }
    return std::nullopt;
}

// The first macro that differs, by its timing or by a step.
std::optional<int> firstChangedMacro(const ConfigComparison& comparison) {
    std::optional<int> macro;
    for (const SettingChange& setting : comparison.settings) {
        // Changes that belong to no macro are skipped, and the lowest number is kept whatever
        // order the settings come in.
        if (setting.macro && (!macro || *setting.macro < *macro))
            macro = setting.macro;
    }
    // Only the front step change is looked at, so the result is the lowest macro only if
    // macroSteps is ordered by owner. With a timing change in macro 4 and a first step change in
    // macro 2, the result is 2.
    if (!comparison.macroSteps.empty() && (!macro || comparison.macroSteps.front().owner < *macro))
        macro = comparison.macroSteps.front().owner;
    return macro;
}

std::optional<QString> keymapText(const ConfigComparison& comparison, const model::Keymap& written,
                                  const model::Keymap& read) {
    if (!comparison.keys.empty()) {
        const BindingChange& first = comparison.keys.front();
        // A layer absent on one side gives a null list here, which bindingText reports as missing
        // or not written before it looks at the slot.
        return bindingText(placeName("layer", first.owner), first, entry(written.layerMap, first.owner),
                           entry(read.layerMap, first.owner));
    }
    if (auto presence = presenceText("layer", written.layerMap, read.layerMap))
        return presence;

    const std::optional<int> macro = firstChangedMacro(comparison);
    // With no changed timing or step, only the presence of a macro can still differ; an empty
    // result here means the keymaps match.
    if (!macro)
        return presenceText("macro", written.macroMap, read.macroMap);
    const QString place = placeName("macro", *macro);
    const model::MacroInfo* writtenMacro = entry(written.macroMap, *macro);
    const model::MacroInfo* readMacro = entry(read.macroMap, *macro);
    if (!readMacro)
        return place + QStringLiteral(" is missing");
    if (!writtenMacro)
        return place + QStringLiteral(" was not written");
    if (writtenMacro->config != readMacro->config)
        return writtenRead(place + QStringLiteral(" config"), writtenMacro->config.toString(),
                           readMacro->config.toString());
    // front() needs a step change to exist. With equal configs the macro must have come from
    // macroSteps, which holds as long as compareConfigs reports a macro setting only where the
    // timing differs or one side lacks the macro.
    return bindingText(place, comparison.macroSteps.front(), &writtenMacro->bindings, &readMacro->bindings);
}

} // namespace

// With neither part given, both sides are the same configuration and the result is empty.
std::optional<QString> readBackDifference(const std::optional<model::Keymap>& writtenKeymap,
                                          const std::optional<model::DeviceConfig>& writtenDeviceConfig,
                                          const model::RuzedorConfig& read) {
    // What was not written is taken as read, so it never differs.
    model::RuzedorConfig written = read;
    if (writtenKeymap)
        written.keymap = *writtenKeymap;
    if (writtenDeviceConfig)
        written.deviceConfig = *writtenDeviceConfig;
    const ConfigComparison comparison = compareConfigs(written, read);
    if (auto keymap = keymapText(comparison, written.keymap, read.keymap))
        return keymap;
    // Compared as a whole value, since keymapText passes over settings that name no macro; the
    // text then shows both device configs in full.
    if (written.deviceConfig != read.deviceConfig)
        return writtenRead(QStringLiteral("device config"), written.deviceConfig.toString(),
                           read.deviceConfig.toString());
    return std::nullopt;
}

} // namespace ruzedor::config
