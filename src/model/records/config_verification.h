#pragma once

#include "model/behavior/behavior_raw.h"
#include "model/behavior/behavior_type.h"
#include "model/keyboard/keyboard_model.h"
#include "model/records/config_repair_record.h"
#include "model/records/device_config.h"
#include "model/records/keymap.h"
#include "model/records/ruzedor_config.h"

#include <optional>

namespace ruzedor::model {

// The rules every configuration passes when it enters or leaves the tool. Strict rejects the
// first fault; lenient rejects only structural faults and logs the rest as warnings. Failures are
// KeyboardExceptions: keymapError or deviceConfigError with the message as detail, or
// unknownKeyboardModel when the configuration names no known model.

// Where a binding sits; each place allows its own set of kinds.
enum class BindingPlace { layerKey, macroBinding };

// Inclusive range of a macro's default tap and wait times, in milliseconds.
inline constexpr int macroTimeMin = 0;
inline constexpr int macroTimeMax = 10000;

// The features of the built-in keyboard model.
const KeyboardFeatures& builtInFeatures();

// The binding's kind; ids that name no kind read as undefined.
BehaviorType bindingKind(const BehaviorRaw& raw);

// True when the kind belongs to the place's kind set and the model's firmware supports it.
bool isKindAllowed(BehaviorType kind, BindingPlace place, const KeyboardFeatures& features);

// The first binding strict verification refuses, in the order it looks (layers, then macros),
// with what is wrong with it; nothing when every binding would pass. The refusal's own message
// names a macro step by its index only: this names the place for the user.
struct RefusedBinding {
    RepairPlace place;
    RepairReason reason = RepairReason::unsupportedKind;
    QString label;
};
std::optional<RefusedBinding> firstRefusedBinding(const Keymap& keymap,
                                                  const KeyboardFeatures& features = builtInFeatures());
// The refused binding of `keymap` that a strict refusal's `detail` names, or nothing when the
// detail is no binding's refusal (a structural fault) or names another place.
std::optional<RefusedBinding> refusedBindingOf(const QString& detail, const Keymap& keymap,
                                               const KeyboardFeatures& features = builtInFeatures());

void verifyConfig(const RuzedorConfig& config, bool strict = true);
void verifyKeymap(const Keymap& keymap, bool strict, const KeyboardFeatures& features = builtInFeatures());
void verifyDeviceConfig(const DeviceConfig& deviceConfig, bool strict);

} // namespace ruzedor::model
