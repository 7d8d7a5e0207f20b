#pragma once

#include "model/behavior_raw.h"
#include "model/behavior_type.h"
#include "model/device_config.h"
#include "model/keyboard_model.h"
#include "model/keymap.h"
#include "model/ruzedor_config.h"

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

void verifyConfig(const RuzedorConfig& config, bool strict = true);
void verifyKeymap(const Keymap& keymap, bool strict, const KeyboardFeatures& features = builtInFeatures());
void verifyDeviceConfig(const DeviceConfig& deviceConfig, bool strict);

} // namespace ruzedor::model
