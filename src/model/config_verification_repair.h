#pragma once

#include "model/config_verification.h"

namespace ruzedor::model {

// Repair of configurations read from files: bindings the model cannot take in their place, or
// whose parameters are out of range, become the all-zero binding; device times are clamped into
// their ranges. Structural faults are left for verification. The input is never modified.

// Fails with unknownKeyboardModel when the configuration names no known model.
RuzedorConfig repairConfig(const RuzedorConfig& config);
Keymap repairKeymap(const Keymap& keymap, const KeyboardFeatures& features = builtInFeatures());
DeviceConfig repairDeviceConfig(const DeviceConfig& deviceConfig);

} // namespace ruzedor::model
