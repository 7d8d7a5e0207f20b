#pragma once

#include "keyboard_link/protocol_records.h"
#include "model/keyboard/firmware_info.h"

#include <optional>

namespace ruzedor::link {

class KeyboardCommands;

inline constexpr int maxSupportedProtocolVersion = 1;
// The four commands of the check.
inline constexpr int plannedCheckCommands = 4;

// What the identity check learnt about the keyboard.
struct CheckedKeyboard {
    model::FirmwareInfo firmwareInfo;
    KeyboardStatusInfo statusInfo;
};

// The identity check every conversation starts with: protocol version, firmware and model,
// keymap dimensions, status. Changes nothing on the keyboard. Throws model::KeyboardException
// protocolVersionError, unknownKeyboardModel, notMatchedKeyboardModel or unknownKeyboardSpec; an
// answer the commands refuse counts as the command's "no value", which those checks then refuse
// (a refused status gives the no-reading values).
CheckedKeyboard checkKeyboard(KeyboardCommands& commands, std::optional<int> expectedProductCode);

} // namespace ruzedor::link
