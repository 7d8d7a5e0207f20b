/*
 * Builds corrected copies of a configuration in two separate steps. The repair functions swap
 * unusable bindings for the all-zero one and log what they do; the fit functions clamp times and
 * cut long macros without logging. repairDeviceConfig is the fit step plus a log line, whereas
 * repairKeymap and fitKeymapForWriting change different things and neither replaces the other. An
 * optional `repairs` pointer is passed down to note(), so several steps can add to one list in the
 * order they run.
 */
#include "model/records/config_verification_repair.h"

#include "base/log.h"
#include "model/behavior/behavior_checks.h"
#include "model/behavior/behavior_codec.h"
#include "model/behavior/behavior_labels.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/records/settings_value.h"

#include <algorithm>

namespace ruzedor::model {

namespace {

using Part = RepairPlace::Part;

void note(ConfigRepairs* repairs, RepairPlace place, QString before, QString after, RepairReason reason) {
    // A null list means the caller wants no report; the repair itself goes ahead all the same.
    if (repairs) {
        repairs->push_back(ConfigRepair{place, std::move(before), std::move(after), reason});
    }
}

// Replaces, in a copy, every binding not allowed in `place` or with a parameter fault. Both tests
// look at the binding as read, so one binding can log both warnings (and is reported once, for
// the first). `where` is "layer(0)" or "macro(2)".
std::vector<BehaviorRaw> repairBindings(const std::vector<BehaviorRaw>& bindings, BindingPlace place,
                                        const KeyboardFeatures& features, const QString& where, int group,
                                        ConfigRepairs* repairs) {
    // Made once, on the first call, and used as the "after" text of every replaced binding.
    static const QString undefinedLabel = shortLabel(behaviorFromRaw(undefinedBehaviorRaw));
    // Entries are overwritten in place and the vector keeps its length, so a wrong binding count
    // is still there for verification to find.
    std::vector<BehaviorRaw> repaired = bindings;
    const Part part = place == BindingPlace::layerKey ? Part::layerKey : Part::macroStep;
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        const BehaviorRaw& raw = bindings[index];
        const Behavior behavior = behaviorFromRaw(raw);
        const QString position = QStringLiteral("%1, index(%2): ").arg(where).arg(index);
        const RepairPlace at{part, group, static_cast<int>(index)};
        const bool allowed = isKindAllowed(bindingKind(raw), place, features);
        if (!allowed) {
            logging::warning(QStringLiteral("Replace unsupported behavior to UndefinedBehavior, ") +
                             position + shortLabel(behavior));
            repaired[index] = undefinedBehaviorRaw;
            note(repairs, at, shortLabel(behavior), undefinedLabel, RepairReason::unsupportedKind);
        }
        if (const std::optional<ParameterFault> fault = parameterFault(behavior)) {
            logging::warning(QStringLiteral("Replace behavior with parameter error to UndefinedBehavior, ") +
                             position + shortLabel(behavior));
            repaired[index] = undefinedBehaviorRaw;
            if (allowed) {
                const RepairReason reason = repairReasonOf(*fault);
                // The decoded behavior holds the key (0, 0) for an unknown one: report the code read.
                note(repairs, at,
                     reason == RepairReason::unknownKey ? unknownKeyCodes(raw) : shortLabel(behavior),
                     undefinedLabel, reason);
            }
        }
    }
    return repaired;
}

std::int64_t clampTime(std::int64_t value, const SettingsValue& range, RepairPlace place,
                       ConfigRepairs* repairs) {
    const std::int64_t clamped = range.clamp(value);
    // Only a real change is recorded; a value already in range leaves no entry.
    if (clamped != value) {
        note(repairs, place, QString::number(value), QString::number(clamped), RepairReason::timeOutOfRange);
    }
    return clamped;
}

int clampMacroTime(int value, RepairPlace place, ConfigRepairs* repairs) {
    // With the limits 0 and 10000, 12000 becomes 10000 and -5 becomes 0; both numbers go into the
    // record as decimal text.
    const int clamped = std::clamp(value, macroTimeMin, macroTimeMax);
    if (clamped != value) {
        note(repairs, place, QString::number(value), QString::number(clamped), RepairReason::timeOutOfRange);
    }
    return clamped;
}

} // namespace

RuzedorConfig repairConfig(const RuzedorConfig& config) {
    const KeyboardModel& model = modelByProductCode(config.firmware.productCode);
    // Macro times and macro lengths come through as read, since repairKeymap touches only
    // bindings. Firmware data is copied unchanged.
    return RuzedorConfig{
        .firmware = config.firmware,
        .keymap = repairKeymap(config.keymap, model.features),
        .deviceConfig = repairDeviceConfig(config.deviceConfig),
    };
}

RepairedConfig repairConfigReported(const RuzedorConfig& config) {
    const KeyboardModel& model = modelByProductCode(config.firmware.productCode);
    RepairedConfig result;
    // Braced initialisers are evaluated in order, so binding repairs come before device time
    // repairs in the list.
    result.config = RuzedorConfig{
        .firmware = config.firmware,
        .keymap = repairKeymap(config.keymap, model.features, &result.repairs),
        .deviceConfig = repairDeviceConfig(config.deviceConfig, &result.repairs),
    };
    // The returned keymap is dropped on purpose: the call only adds its notes. A tap time of 12000
    // stays 12000 in result.config while the list shows 12000 to 10000. Device times need no such
    // call, as repairDeviceConfig has already clamped and noted them.
    fitKeymapForWriting(result.config.keymap, model.features, &result.repairs);
    return result;
}

Keymap repairKeymap(const Keymap& keymap, const KeyboardFeatures& features, ConfigRepairs* repairs) {
    Keymap repaired;
    // The same keys are written back, so a missing or surplus layer or macro is carried over
    // instead of being repaired.
    for (const auto& [layer, bindings] : keymap.layerMap) {
        repaired.layerMap[layer] = repairBindings(bindings, BindingPlace::layerKey, features,
                                                  QStringLiteral("layer(%1)").arg(layer), layer, repairs);
    }
    for (const auto& [macro, info] : keymap.macroMap) {
        // The macro's config can be copied as it is: its bindingsCount still relates to the steps
        // as before, because repairBindings never changes their number.
        repaired.macroMap[macro] = MacroInfo{
            .config = info.config,
            .bindings = repairBindings(info.bindings, BindingPlace::macroBinding, features,
                                       QStringLiteral("macro(%1)").arg(macro), macro, repairs),
        };
    }
    if (repaired != keymap) {
        logging::warning(QStringLiteral("Keymap has fixed."));
    }
    return repaired;
}

DeviceConfig repairDeviceConfig(const DeviceConfig& deviceConfig, ConfigRepairs* repairs) {
    // Clamping and recording both happen in this call; only the log line is added here.
    const DeviceConfig repaired = fitDeviceConfigForWriting(deviceConfig, repairs);
    if (repaired != deviceConfig) {
        logging::warning(QStringLiteral("DeviceConfig has fixed: %1 -> %2")
                             .arg(deviceConfig.toString(), repaired.toString()));
    }
    return repaired;
}

// Kinds and parameters of bindings are not examined here, so a binding that strict verification
// refuses is still refused afterwards.
RuzedorConfig fitForWriting(const RuzedorConfig& config, ConfigRepairs* repairs) {
    const KeyboardModel& model = modelByProductCode(config.firmware.productCode);
    return RuzedorConfig{
        .firmware = config.firmware,
        .keymap = fitKeymapForWriting(config.keymap, model.features, repairs),
        .deviceConfig = fitDeviceConfigForWriting(config.deviceConfig, repairs),
    };
}

Keymap fitKeymapForWriting(const Keymap& keymap, const KeyboardFeatures& features, ConfigRepairs* repairs) {
    Keymap fitted = keymap;
    const int maxSteps = features.keyboardSpec.macroBindingsMax;
    for (auto& [macro, info] : fitted.macroMap) {
        MacroConfig& config = info.config;
        // The last 0 fills the index of the place, since this value belongs to the macro as a
        // whole and not to one of its steps.
        config.defaultTapMs = clampMacroTime(config.defaultTapMs, {Part::macroTapTime, macro, 0}, repairs);
        config.defaultWaitMs = clampMacroTime(config.defaultWaitMs, {Part::macroWaitTime, macro, 0}, repairs);
        const auto length = static_cast<int>(info.bindings.size());
        // A macro of exactly maxSteps is kept whole.
        if (length > maxSteps) {
            note(repairs, {Part::macroLength, macro, 0}, QString::number(length), QString::number(maxSteps),
                 RepairReason::tooManySteps);
            // Drops the steps at the end. With a limit of 32, 40 steps and a count of 40 become 32
            // and 32; a count of 39 stays 39, and verifyMacro then throws.
            info.bindings.resize(static_cast<std::size_t>(maxSteps));
            // A count that matched the steps still does; one that did not is left for verification.
            if (config.bindingsCount == length) {
                config.bindingsCount = maxSteps;
            }
        }
    }
    return fitted;
}

DeviceConfig fitDeviceConfigForWriting(const DeviceConfig& deviceConfig, ConfigRepairs* repairs) {
    // Each time is clamped to its own range only; no relation between idle and sleep time is
    // enforced.
    return DeviceConfig{
        .idleTime = clampTime(deviceConfig.idleTime, idleTimeSettings(), {Part::idleTime, 0, 0}, repairs),
        .sleepTime = clampTime(deviceConfig.sleepTime, sleepTimeSettings(), {Part::sleepTime, 0, 0}, repairs),
        .sleepEnabled = deviceConfig.sleepEnabled,
    };
}

} // namespace ruzedor::model
