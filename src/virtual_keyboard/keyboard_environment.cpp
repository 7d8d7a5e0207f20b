/*
 * Picks the system HID library or a virtual keyboard as the target of the traffic and hands back
 * the function table for it. Exceptions thrown while the virtual keyboard is set up become the
 * error text, so callers check `error` before using the table.
 */
#include "virtual_keyboard/keyboard_environment.h"

#include "virtual_keyboard/virtual_hid_bus.h"
#include "virtual_keyboard/virtual_keyboard.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace ruzedor::vk {

KeyboardEnvironment openKeyboardEnvironment(const std::optional<QString>& stateFile) {
    KeyboardEnvironment environment;
    if (!stateFile) {
        environment.hidApi = link::systemHidApi();
        return environment;
    }
    try {
        const std::filesystem::path path(stateFile->toStdString());
        std::error_code unknown;
        // Noted before the keyboard is built, since it decides whether a new file is attached
        // afterwards.
        const bool missing = !std::filesystem::exists(path, unknown);
        auto keyboard = VirtualKeyboard::fromStateFile(path);
        if (missing) {
            keyboard->attachNewStateFile(path);
        }
        environment.virtualBus = std::make_shared<VirtualHidBus>(std::move(keyboard));
        environment.hidApi = environment.virtualBus->hidApi();
    } catch (const std::exception& failure) {
        environment.error = QString::fromUtf8(failure.what());
    }
    return environment;
}

} // namespace ruzedor::vk
