#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <QString>

namespace ruzedor::model {

// Sub-commands of the bluetooth, outputs and mouse behaviors. Each value has a wire id, the name
// the pickers show and the short word of the labels.

enum class BluetoothCommand { clear, next, prev, select, clearAll, disconnect };
enum class OutputsCommand { toggle, usb, ble };
// The id of a mouse command is its button bit.
enum class MouseEmulationCommand { leftClick, rightClick, middleClick, mb4, mb5 };

const std::array<BluetoothCommand, 6>& allBluetoothCommands();
const std::array<OutputsCommand, 3>& allOutputsCommands();
const std::array<MouseEmulationCommand, 5>& allMouseEmulationCommands();

std::uint32_t commandId(BluetoothCommand command);
std::uint32_t commandId(OutputsCommand command);
std::uint32_t commandId(MouseEmulationCommand command);

// The command whose id equals the value exactly; none otherwise.
std::optional<BluetoothCommand> bluetoothCommandFromId(std::uint32_t id);
std::optional<OutputsCommand> outputsCommandFromId(std::uint32_t id);
std::optional<MouseEmulationCommand> mouseEmulationCommandFromId(std::uint32_t id);

// "Select Profile", "USB", "Left click", ...
QString pickerName(BluetoothCommand command);
QString pickerName(OutputsCommand command);
QString pickerName(MouseEmulationCommand command);

// "SEL", "TOG", "LCLK", ...
QString shortWord(BluetoothCommand command);
QString shortWord(OutputsCommand command);
QString shortWord(MouseEmulationCommand command);

// The enumerator's own name ("clearAll"), as printed and as used in text ids.
QString commandName(BluetoothCommand command);
QString commandName(OutputsCommand command);
QString commandName(MouseEmulationCommand command);

// Only select and disconnect act on a particular profile.
constexpr bool takesProfile(BluetoothCommand command) {
    return command == BluetoothCommand::select || command == BluetoothCommand::disconnect;
}

} // namespace ruzedor::model
