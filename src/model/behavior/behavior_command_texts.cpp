#include "model/behavior/behavior_command_texts.h"

namespace ruzedor::model {

QString commandTooltip(BluetoothCommand command, std::int64_t profile) {
    switch (command) {
    case BluetoothCommand::clear:
        //% "Clear bond information between the keyboard and host for the selected profile."
        return qtTrId("core.behaviors.bluetooth.command.tooltip.clear");
    case BluetoothCommand::next:
        //% "Switch to the next bluetooth profile"
        return qtTrId("core.behaviors.bluetooth.command.tooltip.next");
    case BluetoothCommand::prev:
        //% "Switch to the previous bluetooth profile"
        return qtTrId("core.behaviors.bluetooth.command.tooltip.prev");
    case BluetoothCommand::select:
        //% "Select the bluetooth profile %1"
        return qtTrId("core.behaviors.bluetooth.command.tooltip.select").arg(profile);
    case BluetoothCommand::clearAll:
        //% "Clear bond information between the keyboard and host for all profiles."
        return qtTrId("core.behaviors.bluetooth.command.tooltip.clearAll");
    case BluetoothCommand::disconnect:
        //% "Disconnect from the bluetooth profile %1"
        return qtTrId("core.behaviors.bluetooth.command.tooltip.disconnect").arg(profile);
    }
    return {};
}

QString commandTooltip(OutputsCommand command) {
    switch (command) {
    case OutputsCommand::toggle:
        //% "Toggle between USB and BLE."
        return qtTrId("core.behaviors.outputs.command.tooltip.toggle");
    case OutputsCommand::usb:
        //% "Prefer sending to USB."
        return qtTrId("core.behaviors.outputs.command.tooltip.usb");
    case OutputsCommand::ble:
        //% "Prefer sending to the current bluetooth profile."
        return qtTrId("core.behaviors.outputs.command.tooltip.ble");
    }
    return {};
}

QString commandTooltip(MouseEmulationCommand button) {
    switch (button) {
    case MouseEmulationCommand::leftClick:
        //% "Mouse left click"
        return qtTrId("core.behaviors.mouseKeyPress.command.tooltip.leftClick");
    case MouseEmulationCommand::rightClick:
        //% "Mouse right click"
        return qtTrId("core.behaviors.mouseKeyPress.command.tooltip.rightClick");
    case MouseEmulationCommand::middleClick:
        //% "Mouse middle click"
        return qtTrId("core.behaviors.mouseKeyPress.command.tooltip.middleClick");
    case MouseEmulationCommand::mb4:
        //% "Mouse Button 4 ('back' actions in most applications)"
        return qtTrId("core.behaviors.mouseKeyPress.command.tooltip.mb4");
    case MouseEmulationCommand::mb5:
        //% "Mouse Button 5 ('forward' actions in most applications)"
        return qtTrId("core.behaviors.mouseKeyPress.command.tooltip.mb5");
    }
    return {};
}

QString commandHelp(BluetoothCommand command) {
    switch (command) {
    case BluetoothCommand::clear:
        //% "Clear bond information between the keyboard and host for the selected profile."
        return qtTrId("core.behaviors.bluetooth.command.help.clear");
    case BluetoothCommand::next:
        //% "Switch to the next profile, cycling through to the first one when the end is reached."
        return qtTrId("core.behaviors.bluetooth.command.help.next");
    case BluetoothCommand::prev:
        //% "Switch to the previous profile, cycling through to the last one when the beginning is reached."
        return qtTrId("core.behaviors.bluetooth.command.help.prev");
    case BluetoothCommand::select:
        //% "Select the 0-indexed profile by number; must include a number as an argument in the keymap to "
        //% "work correctly."
        return qtTrId("core.behaviors.bluetooth.command.help.select");
    case BluetoothCommand::clearAll:
        //% "Clear bond information between the keyboard and host for all profiles."
        return qtTrId("core.behaviors.bluetooth.command.help.clearAll");
    case BluetoothCommand::disconnect:
        //% "Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must "
        //% "include a number as an argument in the keymap to work correctly."
        return qtTrId("core.behaviors.bluetooth.command.help.disconnect");
    }
    return {};
}

QString commandHelp(OutputsCommand command) {
    switch (command) {
    case OutputsCommand::toggle:
        //% "Toggle between USB and BLE."
        return qtTrId("core.behaviors.outputs.command.help.toggle");
    case OutputsCommand::usb:
        //% "Prefer sending to USB."
        return qtTrId("core.behaviors.outputs.command.help.usb");
    case OutputsCommand::ble:
        //% "Prefer sending to the current bluetooth profile."
        return qtTrId("core.behaviors.outputs.command.help.ble");
    }
    return {};
}

QString commandHelp(MouseEmulationCommand button) {
    switch (button) {
    case MouseEmulationCommand::leftClick:
        //% "Mouse emulation - left click"
        return qtTrId("core.behaviors.mouseKeyPress.command.help.leftClick");
    case MouseEmulationCommand::rightClick:
        //% "Mouse emulation - right click"
        return qtTrId("core.behaviors.mouseKeyPress.command.help.rightClick");
    case MouseEmulationCommand::middleClick:
        //% "Mouse emulation - middle click"
        return qtTrId("core.behaviors.mouseKeyPress.command.help.middleClick");
    case MouseEmulationCommand::mb4:
        //% "Mouse emulation - 'back' actions in most applications"
        return qtTrId("core.behaviors.mouseKeyPress.command.help.mb4");
    case MouseEmulationCommand::mb5:
        //% "Mouse emulation - 'forward' actions in most applications"
        return qtTrId("core.behaviors.mouseKeyPress.command.help.mb5");
    }
    return {};
}

} // namespace ruzedor::model
