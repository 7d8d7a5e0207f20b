#pragma once

#include <cstdint>
#include <QString>

namespace ruzedor::link {

// The commands of the keyboard protocol; the value is the id in byte 0 of request and response.
enum class CommandId : std::uint8_t {
    getProtocolVersion = 0x01,
    getKeyboardInfo = 0x02,
    getKeymapSettingsStatus = 0x10,
    keymapSettingsSave = 0x11,
    keymapSettingsDelete = 0x12,
    getLayer = 0x20,
    setLayer = 0x21,
    getMacroConfig = 0x30,
    setMacroConfig = 0x31,
    getMacro = 0x32,
    setMacro = 0x33,
    getDeviceConfig = 0x50,
    setDeviceConfig = 0x51,
    getSettingsStatus = 0xB0,
};

// What getKeyboardInfo asks for (byte 1 of its request and response).
enum class KeyboardInfoKind : std::uint8_t {
    firmwareInfo = 0,
    keymapSpecInfo = 1,
    keyboardStatusInfo = 2,
};

// "CommandId.getLayer"
QString commandIdPrintedName(CommandId id);

} // namespace ruzedor::link
