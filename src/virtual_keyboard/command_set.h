#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The commands the keyboard's firmware understands, by their wire ids, and the names under which
// the state file's faults refer to them.
namespace ruzedor::vk {

namespace command {
inline constexpr std::uint8_t getProtocolVersion = 0x01;
inline constexpr std::uint8_t getKeyboardInfo = 0x02;
inline constexpr std::uint8_t getKeymapSettingsStatus = 0x10;
inline constexpr std::uint8_t keymapSettingsSave = 0x11;
inline constexpr std::uint8_t keymapSettingsDelete = 0x12;
inline constexpr std::uint8_t getLayer = 0x20;
inline constexpr std::uint8_t setLayer = 0x21;
inline constexpr std::uint8_t getMacroConfig = 0x30;
inline constexpr std::uint8_t setMacroConfig = 0x31;
inline constexpr std::uint8_t getMacro = 0x32;
inline constexpr std::uint8_t setMacro = 0x33;
inline constexpr std::uint8_t getDeviceConfig = 0x50;
inline constexpr std::uint8_t setDeviceConfig = 0x51;
inline constexpr std::uint8_t getSettingsStatus = 0xB0;
// Byte 0 of the answer to a request the keyboard cannot serve (unknown command, index out of
// range, bad count), so the tool never mistakes it for a real answer.
inline constexpr std::uint8_t refused = 0xFF;
} // namespace command

// The info kinds of getKeyboardInfo (request byte 1).
namespace infoKind {
inline constexpr std::uint8_t firmware = 0;
inline constexpr std::uint8_t keymapSpec = 1;
inline constexpr std::uint8_t status = 2;
} // namespace infoKind

// One kind of request: a command id and, for getKeyboardInfo, optionally one info kind.
struct CommandSelector {
    std::uint8_t commandId = 0;
    std::optional<std::uint8_t> infoKind;

    friend bool operator==(const CommandSelector&, const CommandSelector&) = default;

    bool matches(std::uint8_t requestCommandId, std::uint8_t requestByte1) const;
};

// "getLayer", "getFirmwareInfo" (getKeyboardInfo of kind 0), ...; none for an unknown name.
std::optional<CommandSelector> commandSelectorFromName(std::string_view name);
std::string commandSelectorName(const CommandSelector& selector);

} // namespace ruzedor::vk
