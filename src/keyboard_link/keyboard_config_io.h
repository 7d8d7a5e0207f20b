#pragma once

#include "keyboard_link/operation_progress.h"
#include "model/records/device_config.h"
#include "model/records/keymap.h"
#include "model/records/ruzedor_config.h"

#include <memory>

namespace ruzedor::link {

class HidKeyboardService;

// The keyboard-side store of the configuration: reads, writes and factory resets, each one
// keyboard connection that starts with the identity check and is closed on every path.
//
// Every operation blocks until the keyboard has answered; run them on a worker thread. Each counts
// its commands in the given progress (reported on that thread), whose plan the caller makes from
// the planned* functions below before the first command. Failures the user is meant to see are
// model::KeyboardException.
class KeyboardConfigIo {
public:
    explicit KeyboardConfigIo(std::shared_ptr<HidKeyboardService> service);

    HidKeyboardService& service() const { return *service_; }

    // Firmware information, keymap and device settings of whichever supported keyboard is connected.
    model::RuzedorConfig readConfigAll(OperationProgress* progress = nullptr) const;
    // Reads from a keyboard of this product code only (notMatchedKeyboardModel otherwise).
    model::Keymap readKeymap(int productCode, OperationProgress* progress = nullptr) const;
    model::DeviceConfig readDeviceConfig(int productCode, OperationProgress* progress = nullptr) const;
    // Only the identity of whichever supported keyboard is connected: enough to reset a keyboard
    // whose configuration could not be read.
    model::FirmwareInfo readFirmwareInfo(OperationProgress* progress = nullptr) const;

    // Strictly verified before anything is sent; the keymap is stored by the keyboard before the
    // operation returns.
    void writeConfigAll(const model::RuzedorConfig& config, OperationProgress* progress = nullptr) const;
    void writeKeymap(const model::RuzedorConfig& config, OperationProgress* progress = nullptr) const;
    void writeDeviceConfig(const model::RuzedorConfig& config, OperationProgress* progress = nullptr) const;

    // Factory resets on a keyboard of the configuration's product code.
    void deleteConfigAll(const model::RuzedorConfig& config, OperationProgress* progress = nullptr) const;
    void deleteKeymap(const model::RuzedorConfig& config, OperationProgress* progress = nullptr) const;
    void deleteDeviceConfig(const model::RuzedorConfig& config, OperationProgress* progress = nullptr) const;

    // The most commands each operation sends, the identity check included; a storage wait's
    // status queries are not counted.
    static int plannedReadConfigAll();
    static int plannedReadKeymap(int productCode);
    static int plannedReadDeviceConfig();
    static int plannedReadFirmwareInfo();
    static int plannedWriteConfigAll(const model::RuzedorConfig& config);
    static int plannedWriteKeymap(const model::RuzedorConfig& config);
    static int plannedWriteDeviceConfig();
    static int plannedDeleteConfigAll();
    static int plannedDeleteKeymap();
    static int plannedDeleteDeviceConfig();

private:
    std::shared_ptr<HidKeyboardService> service_;
};

// The device settings a factory reset gives the keyboard.
inline const model::DeviceConfig factoryDeviceConfig{
    .idleTime = 10000, .sleepTime = 600000, .sleepEnabled = true};

} // namespace ruzedor::link
