/*
 * Translates bluetooth, outputs and mouse sub-commands to their ids and texts, and ids back to
 * commands, using one constant table per enum. Going forward, the enumerator's value is the row
 * index; going back, the table is scanned for the id and the row index is cast to the enumerator.
 * Both directions therefore break if a row is out of enumerator order. Nothing here changes at run
 * time, so calls may come in any order.
 */
#include "model/behavior/behavior_commands.h"

namespace ruzedor::model {

namespace {

// The texts are plain literals that latin1 converts to a new QString on every call, so they must
// stay within Latin-1.
struct CommandInfo {
    std::uint32_t id;
    const char* name;
    const char* pickerName;
    const char* shortWord;
};

// Rows in enumerator order.
constexpr std::array<CommandInfo, 6> bluetoothInfo{{
    {0, "clear", "Clear Profile", "CLR"},
    {1, "next", "Next Profile", "NXT"},
    {2, "prev", "Previous Profile", "PRV"},
    {3, "select", "Select Profile", "SEL"},
    {4, "clearAll", "Clear All Profiles", "CLR ALL"},
    {5, "disconnect", "Disconnect", "DISC"},
}};

constexpr std::array<CommandInfo, 3> outputsInfo{{
    {0, "toggle", "Output toggle", "TOG"},
    {1, "usb", "USB", "USB"},
    {2, "ble", "BLE", "BLE"},
}};

// Here the id differs from the row index: mb4 sits in row 3 but has id 8. Casting an id straight
// to the enum would therefore give a wrong command.
constexpr std::array<CommandInfo, 5> mouseInfo{{
    {1, "leftClick", "Left click", "LCLK"},
    {2, "rightClick", "Right click", "RCLK"},
    {4, "middleClick", "Middle click", "MCLK"},
    {8, "mb4", "MB4", "MB4"},
    {16, "mb5", "MB5", "MB5"},
}};

// A new enumerator needs an entry in this list as well as a table row, and the array size is
// repeated in the header.
constexpr std::array<BluetoothCommand, 6> bluetoothCommands{
    BluetoothCommand::clear,  BluetoothCommand::next,     BluetoothCommand::prev,
    BluetoothCommand::select, BluetoothCommand::clearAll, BluetoothCommand::disconnect,
};
constexpr std::array<OutputsCommand, 3> outputsCommands{OutputsCommand::toggle, OutputsCommand::usb,
                                                        OutputsCommand::ble};
constexpr std::array<MouseEmulationCommand, 5> mouseCommands{
    MouseEmulationCommand::leftClick, MouseEmulationCommand::rightClick, MouseEmulationCommand::middleClick,
    MouseEmulationCommand::mb4,       MouseEmulationCommand::mb5,
};

// The index is not bounds-checked, so the command must be a declared enumerator.
// BluetoothCommand::select has the value 3 and reads row 3.
template <typename Command, std::size_t N>
const CommandInfo& infoOf(const std::array<CommandInfo, N>& table, Command command) {
    return table[static_cast<std::size_t>(command)];
}

// In mouseInfo, id 4 is found in row 2 and gives middleClick. Id 3, the left and right bits
// together, matches no row and gives nullopt.
template <typename Command, std::size_t N>
std::optional<Command> fromId(const std::array<CommandInfo, N>& table, std::uint32_t id) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].id == id) {
            return static_cast<Command>(i);
        }
    }
    return std::nullopt;
}

QString latin1(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

// The reference is to a constant with static storage, so callers may keep it.
const std::array<BluetoothCommand, 6>& allBluetoothCommands() {
    return bluetoothCommands;
}
const std::array<OutputsCommand, 3>& allOutputsCommands() {
    return outputsCommands;
}
const std::array<MouseEmulationCommand, 5>& allMouseEmulationCommands() {
    return mouseCommands;
}

std::uint32_t commandId(BluetoothCommand command) {
    return infoOf(bluetoothInfo, command).id;
}
std::uint32_t commandId(OutputsCommand command) {
    return infoOf(outputsInfo, command).id;
}
std::uint32_t commandId(MouseEmulationCommand command) {
    return infoOf(mouseInfo, command).id;
}

std::optional<BluetoothCommand> bluetoothCommandFromId(std::uint32_t id) {
    return fromId<BluetoothCommand>(bluetoothInfo, id);
}
std::optional<OutputsCommand> outputsCommandFromId(std::uint32_t id) {
    return fromId<OutputsCommand>(outputsInfo, id);
}
std::optional<MouseEmulationCommand> mouseEmulationCommandFromId(std::uint32_t id) {
    return fromId<MouseEmulationCommand>(mouseInfo, id);
}

QString pickerName(BluetoothCommand command) {
    return latin1(infoOf(bluetoothInfo, command).pickerName);
}
QString pickerName(OutputsCommand command) {
    return latin1(infoOf(outputsInfo, command).pickerName);
}
QString pickerName(MouseEmulationCommand command) {
    return latin1(infoOf(mouseInfo, command).pickerName);
}

QString shortWord(BluetoothCommand command) {
    return latin1(infoOf(bluetoothInfo, command).shortWord);
}
QString shortWord(OutputsCommand command) {
    return latin1(infoOf(outputsInfo, command).shortWord);
}
QString shortWord(MouseEmulationCommand command) {
    return latin1(infoOf(mouseInfo, command).shortWord);
}

QString commandName(BluetoothCommand command) {
    return latin1(infoOf(bluetoothInfo, command).name);
}
QString commandName(OutputsCommand command) {
    return latin1(infoOf(outputsInfo, command).name);
}
QString commandName(MouseEmulationCommand command) {
    return latin1(infoOf(mouseInfo, command).name);
}

} // namespace ruzedor::model
