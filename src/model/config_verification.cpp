/*
 * Checks a whole configuration against the keyboard model its product code names: layers first,
 * then macros, then device times. Map keys and binding counts are settled before bindings are
 * read, because the loops index by layer, macro and position without further tests. Each binding
 * is decoded and judged by kind, place and parameters. The strict flag travels down to
 * checkBinding and checkDeviceTime, which choose between throwing and a log warning; the
 * structural checks above them throw in both modes.
 */
#include "model/config_verification.h"

#include "base/log.h"
#include "model/behavior_checks.h"
#include "model/behavior_codec.h"
#include "model/behavior_labels.h"
#include "model/keyboard_error.h"
#include "model/keyboard_model_registry.h"
#include "model/settings_value.h"

#include <optional>

namespace ruzedor::model {

namespace {

[[noreturn]] void keymapFault(const QString& message) {
    throw KeyboardException(KeyboardErrorType::keymapError, message);
}

// A map must hold exactly the keys 0 .. count-1.
template <typename Map>
void checkMapKeys(const Map& map, int count, const char* sizeMessage, const char* indexMessage) {
    // The size test shuts out extra keys and the loop shuts out gaps, so together they prove the
    // exact set. With count 2, the keys 0 and 2 pass the size test but fail at 1. Callers rely on
    // this when they use at() afterwards.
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
        // Must come before the loop below, whose operator[] does no bounds check.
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

void verifyMacro(int macro, const MacroInfo& info, bool strict, const KeyboardFeatures& features) {
    const MacroConfig& config = info.config;
    // Macro times throw in lenient mode too, unlike device times. Both ends are valid: 0 and 10000
    // pass, 10001 fails.
    if (config.defaultTapMs < macroTimeMin || config.defaultTapMs > macroTimeMax) {
        keymapFault(QStringLiteral("macro(%1) tap time error.").arg(macro));
    }
    if (config.defaultWaitMs < macroTimeMin || config.defaultWaitMs > macroTimeMax) {
        keymapFault(QStringLiteral("macro(%1) wait time error.").arg(macro));
    }
    const auto length = static_cast<int>(info.bindings.size());
    // The stored count has to agree with the list before the list's length is held against the
    // model's maximum, so a wrong count is reported first.
    if (config.bindingsCount != length) {
        keymapFault(QStringLiteral("macro(%1) binding count error.").arg(macro));
    }
    if (length > features.keyboardSpec.macroBindingsMax) {
        keymapFault(QStringLiteral("macro(%1) binding count max error.").arg(macro));
    }
    for (int index = 0; index < length; ++index) {
        checkBinding(info.bindings[static_cast<std::size_t>(index)], BindingPlace::macroBinding, features,
                     strict, QStringLiteral("macro binfings(%1) ").arg(index),
                     QStringLiteral("Unsupported behavior, macro binfings(%1): ").arg(index));
    }
}

// Checks a device time against its range: strict throws the first fault, lenient logs it.
void checkDeviceTime(std::int64_t value, const SettingsValue& range, const char* name, bool strict) {
    std::optional<QString> fault;
    // Both ends of the range are valid, so a value equal to min or max leaves the fault empty.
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

// Default features argument of verifyKeymap and repairKeymap: a call that passes no features works
// against this model, whatever keyboard the keymap came from.
const KeyboardFeatures& builtInFeatures() {
    return modelByProductCode(productCodeId(ProductCode::zoradavId)).features;
}

BehaviorType bindingKind(const BehaviorRaw& raw) {
    // An unknown id thus goes through isKindAllowed like any other kind, with no separate error
    // path.
    return behaviorTypeFromId(raw.id).value_or(BehaviorType::undefined);
}

bool isKindAllowed(BehaviorType kind, BindingPlace place, const KeyboardFeatures& features) {
    const bool inPlace =
        place == BindingPlace::layerKey ? isLayerPositionKind(kind) : isMacroBindingKind(kind);
    return inPlace && features.isBehaviorSupported(behaviorTypeId(kind));
}

void verifyConfig(const RuzedorConfig& config, bool strict) {
    // The lookup comes first because its features drive the keymap check. A strict run with faults
    // in both parts reports the keymap one, since device times are reached only after the keymap
    // passes.
    const KeyboardModel& model = modelByProductCode(config.firmware.productCode);
    verifyKeymap(config.keymap, strict, model.features);
    verifyDeviceConfig(config.deviceConfig, strict);
}

void verifyKeymap(const Keymap& keymap, bool strict, const KeyboardFeatures& features) {
    verifyLayers(keymap.layerMap, strict, features);
    checkMapKeys(keymap.macroMap, features.keyboardSpec.macroCount, "macro map error.", "macro index error.");
    for (int macro = 0; macro < features.keyboardSpec.macroCount; ++macro) {
        verifyMacro(macro, keymap.macroMap.at(macro), strict, features);
    }
    logging::debug(QStringLiteral("Keymap has verified."));
}

void verifyDeviceConfig(const DeviceConfig& deviceConfig, bool strict) {
    checkDeviceTime(deviceConfig.idleTime, idleTimeSettings(), "idle time", strict);
    checkDeviceTime(deviceConfig.sleepTime, sleepTimeSettings(), "sleep time", strict);
    logging::debug(QStringLiteral("DeviceConfig has verified."));
}

} // namespace ruzedor::model
