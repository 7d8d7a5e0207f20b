#pragma once

#include "model/records/config_repair_record.h"
#include "model/records/config_verification.h"

namespace ruzedor::model {

// Repair of configurations the tool reads: bindings the model cannot take in their place, or
// whose parameters are out of range, become the all-zero binding; device times are clamped into
// their ranges. Structural faults are left for verification. The input is never modified. When
// `repairs` is given, every change is appended to it as well as logged.

// Fails with unknownKeyboardModel when the configuration names no known model.
RuzedorConfig repairConfig(const RuzedorConfig& config);
Keymap repairKeymap(const Keymap& keymap, const KeyboardFeatures& features = builtInFeatures(),
                    ConfigRepairs* repairs = nullptr);
DeviceConfig repairDeviceConfig(const DeviceConfig& deviceConfig, ConfigRepairs* repairs = nullptr);

// Opening a file: repairConfig, with everything it changed and the values that writing will change
// (see fitForWriting). Fails like repairConfig.
RepairedConfig repairConfigReported(const RuzedorConfig& config);

// What the keyboard may hold but not be given back: macro times above the tool's range and macros
// longer than the model allows are read as they are, so a backup keeps them; writing clamps the
// times and drops the steps past the limit. Device times are clamped as repairDeviceConfig does.
// The changes are appended to `repairs` when given; nothing is logged.
RuzedorConfig fitForWriting(const RuzedorConfig& config, ConfigRepairs* repairs = nullptr);
Keymap fitKeymapForWriting(const Keymap& keymap, const KeyboardFeatures& features = builtInFeatures(),
                           ConfigRepairs* repairs = nullptr);
DeviceConfig fitDeviceConfigForWriting(const DeviceConfig& deviceConfig, ConfigRepairs* repairs = nullptr);

} // namespace ruzedor::model
