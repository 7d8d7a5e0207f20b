/*
 * Builds a corrected copy of a configuration, using the same kind and parameter tests and the same
 * time ranges as strict verification. The product code selects the model, then the bindings of
 * each layer and macro go through repairBindings and the device times through their clamps. List
 * lengths and map keys come out as they went in, so a missing layer or a wrong count is still
 * there for verification to reject.
 */
#include "model/config_verification_repair.h"

#include "base/log.h"
#include "model/behavior_checks.h"
#include "model/behavior_codec.h"
#include "model/behavior_labels.h"
#include "model/keyboard_model_registry.h"
#include "model/settings_value.h"

namespace ruzedor::model {

namespace {

// Replaces, in a copy, every binding not allowed in `place` or with a parameter fault. Both tests
// look at the binding as read, so one binding can log both warnings. `where` is "layer(0)" or
// "macro(2)".
std::vector<BehaviorRaw> repairBindings(const std::vector<BehaviorRaw>& bindings, BindingPlace place,
                                        const KeyboardFeatures& features, const QString& where) {
    std::vector<BehaviorRaw> repaired = bindings;
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        const BehaviorRaw& raw = bindings[index];
        const Behavior behavior = behaviorFromRaw(raw);
        const QString position = QStringLiteral("%1, index(%2): ").arg(where).arg(index);
        if (!isKindAllowed(bindingKind(raw), place, features)) {
            logging::warning(QStringLiteral("Replace unsupported behavior to UndefinedBehavior, ") +
                             position + shortLabel(behavior));
            // Overwrites the slot instead of erasing it, so later bindings keep their index and
            // with it their key position.
            repaired[index] = undefinedBehaviorRaw;
        }
        if (hasParameterError(behavior)) {
            logging::warning(QStringLiteral("Replace behavior with parameter error to UndefinedBehavior, ") +
                             position + shortLabel(behavior));
            repaired[index] = undefinedBehaviorRaw;
        }
    }
    return repaired;
}

} // namespace

RuzedorConfig repairConfig(const RuzedorConfig& config) {
    const KeyboardModel& model = modelByProductCode(config.firmware.productCode);
    return RuzedorConfig{
        .firmware = config.firmware,
        .keymap = repairKeymap(config.keymap, model.features),
        .deviceConfig = repairDeviceConfig(config.deviceConfig),
    };
}

Keymap repairKeymap(const Keymap& keymap, const KeyboardFeatures& features) {
    Keymap repaired;
    // Walks the entries present, not the model's counts, so no layer is added or dropped here.
    for (const auto& [layer, bindings] : keymap.layerMap) {
        repaired.layerMap[layer] = repairBindings(bindings, BindingPlace::layerKey, features,
                                                  QStringLiteral("layer(%1)").arg(layer));
    }
    for (const auto& [macro, info] : keymap.macroMap) {
        // The macro's config is copied unchanged: its binding count stays as right as it was
        // because the list keeps its length, and out-of-range tap or wait times are left for
        // verification.
        repaired.macroMap[macro] = MacroInfo{
            .config = info.config,
            .bindings = repairBindings(info.bindings, BindingPlace::macroBinding, features,
                                       QStringLiteral("macro(%1)").arg(macro)),
        };
    }
    // Compares content, so the message appears only when a stored value really changed.
    if (repaired != keymap) {
        logging::warning(QStringLiteral("Keymap has fixed."));
    }
    return repaired;
}

DeviceConfig repairDeviceConfig(const DeviceConfig& deviceConfig) {
    // A time below its range becomes the minimum and one above it the maximum, so the result
    // passes the strict check of verifyDeviceConfig.
    const DeviceConfig repaired{
        .idleTime = idleTimeSettings().clamp(deviceConfig.idleTime),
        .sleepTime = sleepTimeSettings().clamp(deviceConfig.sleepTime),
        .sleepEnabled = deviceConfig.sleepEnabled,
    };
    if (repaired != deviceConfig) {
        logging::warning(QStringLiteral("DeviceConfig has fixed: %1 -> %2")
                             .arg(deviceConfig.toString(), repaired.toString()));
    }
    return repaired;
}

} // namespace ruzedor::model
