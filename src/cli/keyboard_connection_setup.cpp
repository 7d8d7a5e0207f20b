/*
 * Chooses between the system's HID library and a virtual keyboard, and packs the choice into the
 * environment an AppState is built from. The constructor makes the decision once: the bus exists
 * only when a state file was named, and environment reads nothing but that.
 */
#include "cli/keyboard_connection_setup.h"

#include "base/clock.h"
#include "virtual_keyboard/virtual_hid_bus.h"

#include <filesystem>

namespace ruzedor::cli {

KeyboardConnectionSetup::KeyboardConnectionSetup(const std::optional<QString>& virtualKeyboardFile) {
    if (virtualKeyboardFile) {
        const std::filesystem::path path(virtualKeyboardFile->toStdString());
        // Has to be asked before the keyboard is made, so that the answer describes the file as
        // the user left it.
        const bool missing = !std::filesystem::exists(path);
        auto keyboard = vk::VirtualKeyboard::fromStateFile(path);
        // A new keyboard's file exists from its first use on, not only after its first store.
        if (missing)
            keyboard->attachStateFile(path);
        bus_ = std::make_shared<vk::VirtualHidBus>(std::move(keyboard));
    }
}

KeyboardConnectionSetup::~KeyboardConnectionSetup() = default;

config::AppStateEnvironment
KeyboardConnectionSetup::environment(std::shared_ptr<config::FileDialogs> dialogs) const {
    // An empty bus means no state file was given, and the real USB keyboard is used.
    return config::AppStateEnvironment{
        .hidApi = bus_ ? bus_->hidApi() : link::systemHidApi(),
        .fileDialogs = std::move(dialogs),
        .clock = steadyClock(),
        .toolVersion = {},
        .keyboardLanguage = [] { return model::AppKeyboardLanguage::us; },
    };
}

} // namespace ruzedor::cli
