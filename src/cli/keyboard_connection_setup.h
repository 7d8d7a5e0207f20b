#pragma once

#include "config/app_state.h"

#include <memory>
#include <optional>
#include <QString>

namespace ruzedor::vk {
class VirtualHidBus;
}

namespace ruzedor::cli {

// Where the tool's keyboard traffic goes: the USB keyboard through the system's HID library, or a
// virtual keyboard kept in a state file (made with factory values when the file is missing).
class KeyboardConnectionSetup {
public:
    // Throws when the state file cannot be read or created.
    explicit KeyboardConnectionSetup(const std::optional<QString>& virtualKeyboardFile);
    ~KeyboardConnectionSetup();

    config::AppStateEnvironment environment(std::shared_ptr<config::FileDialogs> dialogs) const;

private:
    std::shared_ptr<vk::VirtualHidBus> bus_;
};

} // namespace ruzedor::cli
