#pragma once

#include "keyboard_link/operation_progress.h"
#include "model/device_config.h"
#include "model/keymap.h"
#include "model/ruzedor_config.h"

#include <memory>

namespace ruzedor::link {

class HidKeyboardService;

// The keyboard-side store of the configuration: reads, writes and factory resets, each one
// keyboard connection that starts with the identity check and is closed on every path.
//
// Every operation blocks until the keyboard has answered; run them on a worker thread. Progress
// is reported on that thread after every command. Failures the user is meant to see are
// model::KeyboardException.
class KeyboardConfigIo {
public:
    explicit KeyboardConfigIo(std::shared_ptr<HidKeyboardService> service);

    HidKeyboardService& service() const { return *service_; }

    // Firmware information, keymap and device settings of whichever supported keyboard is connected.
    model::RuzedorConfig readConfigAll(const ProgressCallback& progress = {}) const;
    // Reads from a keyboard of this product code only (notMatchedKeyboardModel otherwise).
    model::Keymap readKeymap(int productCode, const ProgressCallback& progress = {}) const;
    model::DeviceConfig readDeviceConfig(int productCode, const ProgressCallback& progress = {}) const;
    // Only the identity of whichever supported keyboard is connected: enough to reset a keyboard
    // whose configuration could not be read.
    model::FirmwareInfo readFirmwareInfo(const ProgressCallback& progress = {}) const;

    // Strictly verified before anything is sent; the keymap is stored by the keyboard before the
    // operation returns.
    void writeConfigAll(const model::RuzedorConfig& config, const ProgressCallback& progress = {}) const;
    void writeKeymap(const model::RuzedorConfig& config, const ProgressCallback& progress = {}) const;
    void writeDeviceConfig(const model::RuzedorConfig& config, const ProgressCallback& progress = {}) const;

    // Factory resets on a keyboard of the configuration's product code.
    void deleteConfigAll(const model::RuzedorConfig& config, const ProgressCallback& progress = {}) const;
    void deleteKeymap(const model::RuzedorConfig& config, const ProgressCallback& progress = {}) const;
    void deleteDeviceConfig(const model::RuzedorConfig& config, const ProgressCallback& progress = {}) const;

private:
    std::shared_ptr<HidKeyboardService> service_;
};

// The device settings a factory reset gives the keyboard.
inline const model::DeviceConfig factoryDeviceConfig{
    .idleTime = 10000, .sleepTime = 600000, .sleepEnabled = true};

} // namespace ruzedor::link
