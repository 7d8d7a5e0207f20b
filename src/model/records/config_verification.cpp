/*
 * Checks a keymap and power settings against the limits of a keyboard model, either throwing at
 * the first fault or logging the ones that can be tolerated. verifyConfig finds the model by
 * product code and hands its features down through the layers, the macros and their bindings, then
 * checks the device times. Sizes and keys are tested before the loops index by them, so that order
 * matters. firstRefusedBinding makes the same walk without throwing, and refusedBindingOf ties its
 * result to a thrown message by comparing text, so the prefixes built in these places must stay
 * identical.
 */
#include "model/records/config_verification.h"

#include "base/log.h"
#include "model/behavior/behavior_checks.h"
#include "model/behavior/behavior_codec.h"
#include "model/behavior/behavior_labels.h"
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/records/settings_value.h"

#include <optional>

namespace ruzedor::model {

namespace {

[[noreturn]] void keymapFault(const QString& message) {
    throw KeyboardException(KeyboardErrorType::keymapError, message);
}

// A map must hold exactly the keys 0 .. count-1.
template <typename Map>
void checkMapKeys(const Map& map, int count, const char* sizeMessage, const char* indexMessage) {
    // The size test and the presence test together prove the exact key set. With count 3, the keys
    // {0, 1, 3} pass here and fail below at 2; the keys {0, 1, 2, 3} pass the loop but fail here.
    // Callers rely on this when they call at() for each key.
    if (static_cast<int>(map.size()) != count) {
        keymapFault(QString::fromLatin1(sizeMessage));
    }
    for (int i = 0; i < count; ++i) {
        if (!map.contains(i)) {
            keymapFault(QString::fromLatin1(indexMessage));
        }
    }
}

// One binding: strict fails on a parameter fault or a kind not allowed here; lenient only warns
// about the kind. The prefixes name the binding in the fault and in the warning.
void checkBinding(const BehaviorRaw& raw, BindingPlace place, const KeyboardFeatures& features, bool strict,
                  const QString& faultPrefix, const QString& warningPrefix) {
    const Behavior behavior = behaviorFromRaw(raw);
    const bool allowed = isKindAllowed(bindingKind(raw), place, features);
    if (strict && (hasParameterError(behavior) || !allowed)) {
        // The detail begins with faultPrefix because refusedBindingOf recognises the binding by
        // that beginning.
        keymapFault(faultPrefix + raw.toString());
    }
    if (!allowed) {
        logging::warning(warningPrefix + shortLabel(behavior));
    }
}

void verifyLayers(const Keymap::LayerMap& layers, bool strict, const KeyboardFeatures& features) {
    const KeyboardSpec& spec = features.keyboardSpec;
    checkMapKeys(layers, spec.layerCount, "layer map error.", "layer index error.");
    for (int layer = 0; layer < spec.layerCount; ++layer) {
        const std::vector<BehaviorRaw>& bindings = layers.at(layer);
        // Thrown in lenient mode too, because the loop below indexes the vector up to keymapLength
        // without a bounds check.
        if (static_cast<int>(bindings.size()) != spec.keymapLength) {
            keymapFault(QStringLiteral("layer(%1) binding count error.").arg(layer));
        }
        for (int index = 0; index < spec.keymapLength; ++index) {
            const QString position = QStringLiteral("layer(%1),index(%2): ").arg(layer).arg(index);
            checkBinding(bindings[static_cast<std::size_t>(index)], BindingPlace::layerKey, features, strict,
                         position, QStringLiteral("Unsupported behavior, ") + position);
        }
    }
}

// A fault the keyboard can hold: strict refuses it; lenient lets it load, so that what the
// keyboard holds can be read and backed up, and leaves it to the writer to fit.
void macroFault(const QString& message, bool strict) {
    if (strict) {
        keymapFault(message);
    }
    // Lenient mode returns to the caller, which carries on with its next check, so one macro can
    // log several warnings.
    logging::warning(message);
}

void verifyMacro(int macro, const MacroInfo& info, bool strict, const KeyboardFeatures& features) {
    const MacroConfig& config = info.config;
    // Both limits are allowed values: 0 and 10000 pass, while -1 and 10001 are faults.
    if (config.defaultTapMs < macroTimeMin || config.defaultTapMs > macroTimeMax) {
        macroFault(QStringLiteral("macro(%1) tap time error.").arg(macro), strict);
    }
    if (config.defaultWaitMs < macroTimeMin || config.defaultWaitMs > macroTimeMax) {
        macroFault(QStringLiteral("macro(%1) wait time error.").arg(macro), strict);
    }
    const auto length = static_cast<int>(info.bindings.size());
    // A stored count that disagrees with the steps present, such as 5 for 4 bindings, is
    // structural and is refused in both modes, so it calls keymapFault directly.
    if (config.bindingsCount != length) {
        keymapFault(QStringLiteral("macro(%1) binding count error.").arg(macro));
    }
    if (length > features.keyboardSpec.macroBindingsMax) {
        macroFault(QStringLiteral("macro(%1) binding count max error.").arg(macro), strict);
    }
    // In lenient mode this also looks at the steps past macroBindingsMax, since the length fault
    // above was only logged.
    for (int index = 0; index < length; ++index) {
        // The fault prefix carries the step index but not the macro number. refusedBindingOf
        // builds the same text, odd spelling included, so a change to one must be made to the
        // other.
        checkBinding(info.bindings[static_cast<std::size_t>(index)], BindingPlace::macroBinding, features,
                     strict, QStringLiteral("macro binfings(%1) ").arg(index),
                     QStringLiteral("Unsupported behavior, macro binfings(%1): ").arg(index));
    }
}

// Checks a device time against its range: strict throws the first fault, lenient logs it.
void checkDeviceTime(std::int64_t value, const SettingsValue& range, const char* name, bool strict) {
    // Holding the message lets both bounds share one decision below on whether to throw or log. A
    // value equal to min or max is no fault.
    std::optional<QString> fault;
    if (value < range.min) {
        fault = QStringLiteral("%1(%2) is less than %3").arg(QLatin1String(name)).arg(value).arg(range.min);
    } else if (value > range.max) {
        fault =
            QStringLiteral("%1(%2) is greater than %3").arg(QLatin1String(name)).arg(value).arg(range.max);
    }
    if (!fault) {
        return;
    }
    if (strict) {
        throw KeyboardException(KeyboardErrorType::deviceConfigError, *fault);
    }
    logging::warning(*fault);
}

} // namespace

const KeyboardFeatures& builtInFeatures() {
    // The reference points into the model the registry returns, so that model has to outlive every
    // use of it.
    return modelByProductCode(productCodeId(ProductCode::zoradavId)).features;
}

BehaviorType bindingKind(const BehaviorRaw& raw) {
    // An id without a type is not an error here; it goes on to isKindAllowed as undefined, like
    // any other kind.
    return behaviorTypeFromId(raw.id).value_or(BehaviorType::undefined);
}

bool isKindAllowed(BehaviorType kind, BindingPlace place, const KeyboardFeatures& features) {
    // The place decides by the kind alone, whatever the model; the model's support is a second
    // condition, and both must hold.
    const bool inPlace =
        place == BindingPlace::layerKey ? isLayerPositionKind(kind) : isMacroBindingKind(kind);
    return inPlace && features.isBehaviorSupported(behaviorTypeId(kind));
}

std::optional<RefusedBinding> firstRefusedBinding(const Keymap& keymap, const KeyboardFeatures& features) {
    const auto refused = [&features](const BehaviorRaw& raw, BindingPlace place,
                                     RepairPlace at) -> std::optional<RefusedBinding> {
        const Behavior behavior = behaviorFromRaw(raw);
        // The kind is tested before the parameters, so a binding with both faults is reported as
        // unsupportedKind. repairBindings reports in the same order of precedence.
        if (!isKindAllowed(bindingKind(raw), place, features)) {
            return RefusedBinding{at, RepairReason::unsupportedKind, shortLabel(behavior)};
        }
        if (const std::optional<ParameterFault> fault = parameterFault(behavior)) {
            return RefusedBinding{at, repairReasonOf(*fault), shortLabel(behavior)};
        }
        return std::nullopt;
    };
    // Walks whatever the map holds instead of counting to the model's sizes, so it needs no
    // structural check first. To meet the same binding first as verifyKeymap, the map has to
    // iterate its keys in ascending order.
    for (const auto& [layer, bindings] : keymap.layerMap) {
        for (std::size_t index = 0; index < bindings.size(); ++index) {
            const RepairPlace at{RepairPlace::Part::layerKey, layer, static_cast<int>(index)};
            if (auto found = refused(bindings[index], BindingPlace::layerKey, at)) {
                return found;
            }
        }
    }
    for (const auto& [macro, info] : keymap.macroMap) {
        for (std::size_t index = 0; index < info.bindings.size(); ++index) {
            const RepairPlace at{RepairPlace::Part::macroStep, macro, static_cast<int>(index)};
            if (auto found = refused(info.bindings[index], BindingPlace::macroBinding, at)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

std::optional<RefusedBinding> refusedBindingOf(const QString& detail, const Keymap& keymap,
                                               const KeyboardFeatures& features) {
    // The message is not parsed. The first refused binding is worked out again from the keymap,
    // which must therefore be the one that was refused, with the same features.
    std::optional<RefusedBinding> refused = firstRefusedBinding(keymap, features);
    if (!refused) {
        return std::nullopt;
    }
    const RepairPlace& place = refused->place;
    // For layer 1, index 5 this gives "layer(1),index(5): ". The closing bracket is part of the
    // prefix, so index 1 does not match a message about index 12.
    const QString prefix = place.part == RepairPlace::Part::layerKey
                               ? QStringLiteral("layer(%1),index(%2): ").arg(place.group).arg(place.index)
                               : QStringLiteral("macro binfings(%1) ").arg(place.index);
    // A structural message such as "layer(0) binding count error." stops matching after the layer
    // number, so it yields nothing even when the keymap also holds a refused binding.
    if (!detail.startsWith(prefix)) {
        return std::nullopt;
    }
    return refused;
}

void verifyConfig(const RuzedorConfig& config, bool strict) {
    const KeyboardModel& model = modelByProductCode(config.firmware.productCode);
    // The keymap goes first, so in strict mode a keymap fault hides any fault in the device times.
    verifyKeymap(config.keymap, strict, model.features);
    verifyDeviceConfig(config.deviceConfig, strict);
}

void verifyKeymap(const Keymap& keymap, bool strict, const KeyboardFeatures& features) {
    verifyLayers(keymap.layerMap, strict, features);
    // Must come before the loop, which calls at() for every macro number below macroCount.
    checkMapKeys(keymap.macroMap, features.keyboardSpec.macroCount, "macro map error.", "macro index error.");
    for (int macro = 0; macro < features.keyboardSpec.macroCount; ++macro) {
        verifyMacro(macro, keymap.macroMap.at(macro), strict, features);
    }
    // Also reached after lenient warnings: it says that nothing was thrown, not that no fault was
    // found.
    logging::debug(QStringLiteral("Keymap has verified."));
}

void verifyDeviceConfig(const DeviceConfig& deviceConfig, bool strict) {
    checkDeviceTime(deviceConfig.idleTime, idleTimeSettings(), "idle time", strict);
    checkDeviceTime(deviceConfig.sleepTime, sleepTimeSettings(), "sleep time", strict);
    logging::debug(QStringLiteral("DeviceConfig has verified."));
}

} // namespace ruzedor::model
