#pragma once

#include "keyboard_link/hid_api.h"

#include <memory>
#include <optional>
#include <QString>

namespace ruzedor::vk {

class VirtualHidBus;

// Where the tool's keyboard traffic goes: the USB keyboard through the system's HID library, or a
// virtual keyboard kept in a state file.
struct KeyboardEnvironment {
    // The table the transport talks through; empty when `error` is set.
    link::HidApi hidApi;
    // The virtual keyboard's bus, kept for the whole run; null for the USB keyboard.
    std::shared_ptr<VirtualHidBus> virtualBus;
    // Why the environment cannot be built (names the state file and the fault); empty when it can.
    QString error;
};

// The USB keyboard without `stateFile`; otherwise the virtual keyboard of that file, which starts
// with the factory state and is written at once when the file is missing, so that a new keyboard's
// file exists from its first use on. A file that cannot be read is left as it is.
KeyboardEnvironment openKeyboardEnvironment(const std::optional<QString>& stateFile);

} // namespace ruzedor::vk
