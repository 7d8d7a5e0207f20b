#pragma once

#include "model/keyboard/firmware_info.h"
#include "model/keyboard/keymap_spec_info.h"
#include "model/records/device_config.h"
#include "model/records/keymap.h"
#include "virtual_keyboard/faults.h"

#include <cstdint>

namespace ruzedor::vk {

// What the keyboard reports in its status answer. The up time is the value at start; it then
// advances with the clock.
struct KeyboardStatus {
    std::uint32_t upTimeMillseconds = 0;
    std::uint8_t batteryLevelLeft = 90;
    std::uint8_t batteryLevelRight = 85;

    friend bool operator==(const KeyboardStatus&, const KeyboardStatus&) = default;
};

// Everything a virtual keyboard is made of and keeps across restarts. `keymap` is the stored
// keymap, always complete (every layer and macro of the flash present).
struct KeyboardState {
    std::uint16_t protocolVersion = 1;
    model::FirmwareInfo firmware;
    // The dimensions the keyboard reports; storage keeps its own fixed dimensions whatever this says.
    model::KeymapSpecInfo spec;
    KeyboardStatus status;
    model::Keymap keymap;
    model::DeviceConfig deviceConfig;
    Faults faults;

    friend bool operator==(const KeyboardState&, const KeyboardState&) = default;
};

model::FirmwareInfo factoryFirmware();
model::KeymapSpecInfo factorySpec();
// A keyboard fresh from the factory, without faults.
KeyboardState factoryState();

} // namespace ruzedor::vk
