/*
 * Turns a command id into its printed name, joining a fixed prefix to the enumerator's name found
 * by a switch.
 */
#include "keyboard_link/command_id.h"

namespace ruzedor::link {

namespace {

const char* commandName(CommandId id) {
    // There is no default branch, so a compiler that warns about unhandled enumerators points out
    // a command added to the enum but not here.
    switch (id) {
    case CommandId::getProtocolVersion:
        return "getProtocolVersion";
    case CommandId::getKeyboardInfo:
        return "getKeyboardInfo";
    case CommandId::getKeymapSettingsStatus:
        return "getKeymapSettingsStatus";
    case CommandId::keymapSettingsSave:
        return "keymapSettingsSave";
    case CommandId::keymapSettingsDelete:
        return "keymapSettingsDelete";
    case CommandId::getLayer:
        return "getLayer";
    case CommandId::setLayer:
        return "setLayer";
    case CommandId::getMacroConfig:
        return "getMacroConfig";
    case CommandId::setMacroConfig:
        return "setMacroConfig";
    case CommandId::getMacro:
        return "getMacro";
    case CommandId::setMacro:
        return "setMacro";
    case CommandId::getDeviceConfig:
        return "getDeviceConfig";
    case CommandId::setDeviceConfig:
        return "setDeviceConfig";
    case CommandId::getSettingsStatus:
        return "getSettingsStatus";
    }
    // Reached for a byte cast to CommandId that matches no enumerator: 0x40, for example, prints
    // as "CommandId.unknown".
    return "unknown";
}

} // namespace

QString commandIdPrintedName(CommandId id) {
    return QStringLiteral("CommandId.") + QLatin1String(commandName(id));
}

} // namespace ruzedor::link
