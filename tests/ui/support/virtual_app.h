#pragma once

#include "config/app_state.h"
#include "preset_path_dialogs.h"
#include "virtual_keyboard/keyboard_state.h"
#include "virtual_keyboard/virtual_hid_bus.h"
#include "virtual_keyboard/virtual_keyboard.h"

#include <memory>
#include <QTemporaryDir>

namespace ruzedor::ui::test {

// The application state talking to a virtual keyboard on a virtual USB bus, with file dialogs
// that answer the path a test presets.
struct VirtualApp {
    explicit VirtualApp(vk::KeyboardState initial = vk::factoryState());

    // A state over the same bus (the start-up task builds one).
    std::unique_ptr<config::AppState> makeState() const;
    // Loads the keyboard's configuration and waits until it is loaded.
    void loadConfiguration() const;

    // Holds the backups that uploads and resets make.
    QTemporaryDir historyDir;
    std::shared_ptr<vk::VirtualKeyboard> keyboard;
    std::unique_ptr<vk::VirtualHidBus> bus;
    std::shared_ptr<PresetPathDialogs> dialogs = std::make_shared<PresetPathDialogs>();
    std::unique_ptr<config::AppState> state;
};

} // namespace ruzedor::ui::test
