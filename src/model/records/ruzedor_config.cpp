#include "model/records/ruzedor_config.h"

#include <utility>

namespace ruzedor::model {

RuzedorConfig RuzedorConfig::withFirmware(FirmwareInfo value) const {
    RuzedorConfig copy = *this;
    copy.firmware = value;
    return copy;
}

RuzedorConfig RuzedorConfig::withKeymap(Keymap value) const {
    RuzedorConfig copy = *this;
    copy.keymap = std::move(value);
    return copy;
}

RuzedorConfig RuzedorConfig::withDeviceConfig(DeviceConfig value) const {
    RuzedorConfig copy = *this;
    copy.deviceConfig = value;
    return copy;
}

QString RuzedorConfig::toString() const {
    return QStringLiteral("RuzedorConfig(firmware: %1, keymap: %2, deviceConfig: %3)")
        .arg(firmware.toString(), keymap.toString(), deviceConfig.toString());
}

const RuzedorConfig& emptyConfig() {
    static const RuzedorConfig value{};
    return value;
}

} // namespace ruzedor::model
