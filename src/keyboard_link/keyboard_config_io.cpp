/*
 * Runs each read, write and factory reset of the keyboard's configuration as one conversation:
 * converse opens the keyboard, checks its identity, runs the lambda given here and closes. Writes
 * verify the configuration before converse, so a refused one never opens a connection, while reads
 * of the keymap or settings verify what came back, inside the lambda. Keymap transfer and the
 * storage wait are left to free functions that work on the same KeyboardCommands. The planned
 * functions at the end mirror these command sequences, so a command added to an operation has to
 * be added to its plan as well.
 */
#include "keyboard_link/keyboard_config_io.h"

#include "base/log.h"
#include "keyboard_link/keyboard_conversation.h"
#include "keyboard_link/keymap_transfer.h"
#include "keyboard_link/storage_wait.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/records/config_verification.h"

#include <utility>

namespace ruzedor::link {

namespace {

// The mode given to the model's verify functions: strict for what is about to be sent, lenient for
// what a keyboard has just reported.
constexpr bool strict = true;
constexpr bool lenient = false;

// The dimensions to plan a read with before the keyboard has reported its own: those of the
// expected model, or of the first supported one (the identity check refuses any other).
const model::KeyboardSpec& plannedSpec(std::optional<int> productCode) {
    const auto& models = model::keyboardModels();
    for (const model::KeyboardModel& candidate : models) {
        if (productCode && model::productCodeId(candidate.product.code) == *productCode) {
            return candidate.features.keyboardSpec;
        }
    }
    // Reached without a product code, since the test above then fails for each candidate, and with
    // a code that no model has. front() needs at least one registered model.
    return models.front().features.keyboardSpec;
}

int plannedKeymapRead(std::optional<int> productCode) {
    return plannedKeymapReadCommands(plannedSpec(productCode));
}

// getDeviceConfig or setDeviceConfig.
constexpr int deviceConfigCommands = 1;
// The available-bytes query that ends a write or delete of the device settings or the keymap.
constexpr int settingsStatusCommands = 1;
// One setDeviceConfig and one getSettingsStatus, 1 + 1 = 2. writeDeviceConfig ends without the
// query, so its plan uses deviceConfigCommands alone.
constexpr int deviceWriteCommands = deviceConfigCommands + settingsStatusCommands;
// keymapSettingsDelete.
constexpr int keymapDeleteCommands = 1;

// Sends a command just for the log line, so an operation that calls this must plan
// settingsStatusCommands, and a failed query throws out of the operation.
void logAvailableBytes(KeyboardCommands& commands) {
    const SettingsStatus status = commands.getSettingsStatus();
    logging::info(QStringLiteral("Setting is %1 bytes available.").arg(status.availableByte));
}

// Takes the product code from the configuration into the identity check. The write purpose makes
// converse open with openConnectionForWrite and time only what follows the open.
Conversation writing(const model::RuzedorConfig& config) {
    return Conversation{OpenPurpose::write, config.firmware.productCode};
}

} // namespace

// The service must not be null, as each operation dereferences it.
KeyboardConfigIo::KeyboardConfigIo(std::shared_ptr<HidKeyboardService> service)
    : service_(std::move(service)) {}

model::RuzedorConfig KeyboardConfigIo::readConfigAll(OperationProgress* progress) const {
    logging::info(QStringLiteral("Load keyboard config all from keyboard."));
    const Conversation how{OpenPurpose::read, std::nullopt};
    return converse(*service_, how, progress, [](KeyboardCommands& commands) {
        model::FirmwareInfo firmware = commands.getFirmwareInfo();
        model::Keymap keymap = readKeymapFrom(commands);
        model::DeviceConfig deviceConfig = commands.getDeviceConfig();
        model::RuzedorConfig config{std::move(firmware), std::move(keymap), deviceConfig};
        // Runs while the connection is still open. If it throws, converse's own close and
        // elapsed-time line are passed over, and the connection's destructor does the closing.
        model::verifyConfig(config, lenient);
        return config;
    });
}

model::Keymap KeyboardConfigIo::readKeymap(int productCode, OperationProgress* progress) const {
    logging::info(QStringLiteral("Load keymap from keyboard(%1).").arg(productCode));
    const Conversation how{OpenPurpose::read, productCode};
    return converse(*service_, how, progress, [](KeyboardCommands& commands) {
        const model::FirmwareInfo firmware = commands.getFirmwareInfo();
        model::Keymap keymap = readKeymapFrom(commands);
        // The result is dropped, so the call can matter only by failing, which ends the read
        // before the keymap is returned.
        model::modelByProductCode(firmware.productCode);
        model::verifyKeymap(keymap, lenient);
        return keymap;
    });
}

model::DeviceConfig KeyboardConfigIo::readDeviceConfig(int productCode, OperationProgress* progress) const {
    logging::info(QStringLiteral("Load device config from keyboard(%1).").arg(productCode));
    const Conversation how{OpenPurpose::read, productCode};
    return converse(*service_, how, progress, [](KeyboardCommands& commands) {
        const model::DeviceConfig deviceConfig = commands.getDeviceConfig();
        model::verifyDeviceConfig(deviceConfig, lenient);
        return deviceConfig;
    });
}

model::FirmwareInfo KeyboardConfigIo::readFirmwareInfo(OperationProgress* progress) const {
    const Conversation how{OpenPurpose::read, std::nullopt};
    return converse(*service_, how, progress,
                    [](KeyboardCommands& commands) { return commands.getFirmwareInfo(); });
}

void KeyboardConfigIo::writeConfigAll(const model::RuzedorConfig& config, OperationProgress* progress) const {
    logging::info(QStringLiteral("Save keyboard config all"));
    // This check and the lookup below come before converse, so if either throws, no command has
    // been sent and the keyboard keeps what it had.
    model::verifyConfig(config, strict);
    model::modelByProductCode(config.firmware.productCode);
    converse(*service_, writing(config), progress, [&](KeyboardCommands& commands) {
        // Includes the save and its storage wait, so the settings command goes out only after that
        // wait is over.
        writeKeymapTo(commands, config.keymap);
        commands.setDeviceConfig(config.deviceConfig);
        logAvailableBytes(commands);
    });
}

void KeyboardConfigIo::writeKeymap(const model::RuzedorConfig& config, OperationProgress* progress) const {
    logging::info(QStringLiteral("Save keymap"));
    model::modelByProductCode(config.firmware.productCode);
    model::verifyKeymap(config.keymap, strict);
    converse(*service_, writing(config), progress,
             [&](KeyboardCommands& commands) { writeKeymapTo(commands, config.keymap); });
}

void KeyboardConfigIo::writeDeviceConfig(const model::RuzedorConfig& config,
                                         OperationProgress* progress) const {
    logging::info(QStringLiteral("Save device config"));
    model::verifyDeviceConfig(config.deviceConfig, strict);
    model::modelByProductCode(config.firmware.productCode);
    // The settings need one command, with no save or storage wait after it, unlike the keymap.
    converse(*service_, writing(config), progress,
             [&](KeyboardCommands& commands) { commands.setDeviceConfig(config.deviceConfig); });
}

void KeyboardConfigIo::deleteConfigAll(const model::RuzedorConfig& config,
                                       OperationProgress* progress) const {
    logging::info(QStringLiteral("Delete config all from settings."));
    // Only the product code of the configuration is used. Its keymap and settings are neither
    // verified nor sent, so a configuration that would fail verification can still serve for a
    // reset.
    model::modelByProductCode(config.firmware.productCode);
    converse(*service_, writing(config), progress, [](KeyboardCommands& commands) {
        commands.keymapSettingsDelete();
        waitForStorage(commands);
        // The settings are reset by an ordinary write of the factory values, which is why the plan
        // counts it as a device write.
        commands.setDeviceConfig(factoryDeviceConfig);
        logAvailableBytes(commands);
    });
}

void KeyboardConfigIo::deleteKeymap(const model::RuzedorConfig& config, OperationProgress* progress) const {
    logging::info(QStringLiteral("Delete keymap from settings."));
    model::modelByProductCode(config.firmware.productCode);
    converse(*service_, writing(config), progress, [](KeyboardCommands& commands) {
        commands.keymapSettingsDelete();
        waitForStorage(commands);
        // Asked after the wait rather than straight after the delete, so the figure is not taken
        // while the storage is still being waited for.
        logAvailableBytes(commands);
    });
}

void KeyboardConfigIo::deleteDeviceConfig(const model::RuzedorConfig& config,
                                          OperationProgress* progress) const {
    logging::info(QStringLiteral("Delete device config from settings."));
    model::modelByProductCode(config.firmware.productCode);
    converse(*service_, writing(config), progress, [](KeyboardCommands& commands) {
        commands.setDeviceConfig(factoryDeviceConfig);
        logAvailableBytes(commands);
    });
}

// The 1 is getFirmwareInfo. With no model known yet, the keymap share uses the first registered
// model's dimensions, while readKeymapFrom sizes the real read by what the keyboard reports.
int KeyboardConfigIo::plannedReadConfigAll() {
    return plannedCheckCommands + 1 + plannedKeymapRead(std::nullopt) + deviceConfigCommands;
}

int KeyboardConfigIo::plannedReadKeymap(int productCode) {
    return plannedCheckCommands + 1 + plannedKeymapRead(productCode);
}

int KeyboardConfigIo::plannedReadFirmwareInfo() {
    return plannedCheckCommands + 1;
}

// No extra 1 here, because readDeviceConfig does not ask for the firmware information itself.
int KeyboardConfigIo::plannedReadDeviceConfig() {
    return plannedCheckCommands + deviceConfigCommands;
}

// plannedKeymapWriteCommands already counts the save, so only the settings write and the closing
// query are added.
int KeyboardConfigIo::plannedWriteConfigAll(const model::RuzedorConfig& config) {
    return plannedCheckCommands + plannedKeymapWriteCommands(config.keymap) + deviceWriteCommands;
}

int KeyboardConfigIo::plannedWriteKeymap(const model::RuzedorConfig& config) {
    return plannedCheckCommands + plannedKeymapWriteCommands(config.keymap);
}

int KeyboardConfigIo::plannedWriteDeviceConfig() {
    return plannedCheckCommands + deviceConfigCommands;
}

// On top of the check: keymapSettingsDelete, setDeviceConfig and getSettingsStatus, 1 + 2 = 3.
int KeyboardConfigIo::plannedDeleteConfigAll() {
    return plannedCheckCommands + keymapDeleteCommands + deviceWriteCommands;
}

int KeyboardConfigIo::plannedDeleteKeymap() {
    return plannedCheckCommands + keymapDeleteCommands + settingsStatusCommands;
}

int KeyboardConfigIo::plannedDeleteDeviceConfig() {
    return plannedCheckCommands + deviceWriteCommands;
}

} // namespace ruzedor::link
