#pragma once

#include "model/device_config.h"
#include "model/keymap.h"

#include <optional>
#include <QString>

namespace ruzedor::config {

// The first place where what the keyboard holds differs from what was written to it, as a text
// for the user ("layer(2), index(10): written ..., read ..."); none when they agree.
std::optional<QString> keymapDifference(const model::Keymap& written, const model::Keymap& read);
std::optional<QString> deviceConfigDifference(const model::DeviceConfig& written,
                                              const model::DeviceConfig& read);

} // namespace ruzedor::config
