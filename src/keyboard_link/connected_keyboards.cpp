/*
 * Lists the supported keyboards that are plugged in and, in identifyConnectedKeyboards, opens each
 * one briefly to learn its firmware. Discovery filters what the service enumerates; identify then
 * opens one device by its path, runs the check and closes it before the next is opened. A
 * KeyboardException is stored with the keyboard it belongs to, so one that fails does not hide the
 * others.
 */
#include "keyboard_link/connected_keyboards.h"

#include "keyboard_link/device_discovery.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_check.h"
#include "keyboard_link/keyboard_commands.h"
#include "keyboard_link/operation_progress.h"
#include "model/keyboard/keyboard_model_registry.h"

namespace ruzedor::link {

namespace {

model::FirmwareInfo identify(HidKeyboardService& service, const HidDevice& device) {
    KeyboardConnection connection = service.openConnectionTo(device.path);
    OperationProgress progress;
    KeyboardCommands commands(service, connection, progress);
    const CheckedKeyboard checked = checkKeyboard(commands, std::nullopt);
    service.closeConnection(connection);
    return checked.firmwareInfo;
}

} // namespace

QString ConnectedKeyboard::modelText() const {
    if (!firmware) {
        return {};
    }
    try {
        // An unknown product code throws, and its decimal number then becomes the text.
        return model::modelName(firmware->productCode);
    } catch (const model::KeyboardException&) {
        return QString::number(firmware->productCode);
    }
}

std::vector<ConnectedKeyboard> identifyConnectedKeyboards(HidKeyboardService& service) {
    std::vector<ConnectedKeyboard> keyboards;
    for (HidDevice& device : supportedKeyboards(service.enumerate())) {
        ConnectedKeyboard keyboard{std::move(device), std::nullopt, std::nullopt};
        // Ends with either firmware or error set, not both. The path must come from
        // keyboard.device, as the loop's device has been moved from.
        try {
            keyboard.firmware = identify(service, keyboard.device);
        } catch (const model::KeyboardException& failure) {
            // The connection closed itself on the way out.
            keyboard.error = failure;
        }
        keyboards.push_back(std::move(keyboard));
    }
    return keyboards;
}

std::vector<QString> connectedKeyboardPaths(const HidKeyboardService& service) {
    std::vector<QString> paths;
    for (const HidDevice& device : supportedKeyboards(service.enumerate())) {
        paths.push_back(device.path);
    }
    return paths;
}

} // namespace ruzedor::link
