#pragma once

#include "model/keyboard/firmware_info.h"
#include "model/records/device_config.h"
#include "model/records/keymap.h"

#include <QString>

namespace ruzedor::model {

// One whole keyboard configuration: where it came from, the keymap and the device settings.
struct RuzedorConfig {
    FirmwareInfo firmware{};
    Keymap keymap{};
    DeviceConfig deviceConfig{};

    friend bool operator==(const RuzedorConfig&, const RuzedorConfig&) = default;

    RuzedorConfig withFirmware(FirmwareInfo value) const;
    RuzedorConfig withKeymap(Keymap value) const;
    RuzedorConfig withDeviceConfig(DeviceConfig value) const;

    // "RuzedorConfig(firmware: FirmwareInfo(...), keymap: Keymap(...), deviceConfig: DeviceConfig(...))"
    QString toString() const;
};

// The configuration of "nothing loaded": every part at its default.
const RuzedorConfig& emptyConfig();

} // namespace ruzedor::model
