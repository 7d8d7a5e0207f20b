#pragma once

#include "model/records/device_config.h"
#include "model/records/keymap.h"
#include "model/records/ruzedor_config.h"

#include <optional>
#include <QString>

namespace ruzedor::config {

// The first place where what the keyboard holds after a write differs from what it was asked to
// store, as a text for the log and the user ("layer(2), index(10): written ..., read ..."); none
// when it holds everything. A part that was not written (none) is not checked.
std::optional<QString> readBackDifference(const std::optional<model::Keymap>& writtenKeymap,
                                          const std::optional<model::DeviceConfig>& writtenDeviceConfig,
                                          const model::RuzedorConfig& read);

} // namespace ruzedor::config
