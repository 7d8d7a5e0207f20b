#pragma once

#include "keyboard_link/command_id.h"
#include "keyboard_link/hid_raw_packet.h"
#include "keyboard_link/protocol_records.h"
#include "model/keyboard/firmware_info.h"
#include "model/keyboard/keymap_spec_info.h"
#include "model/records/device_config.h"
#include "model/records/macro_config.h"

#include <optional>

namespace ruzedor::link {

// Response reports. Each decoder accepts a response only when it echoes what was asked (command
// id, and per command the info kind, index, offset or count) and gives nothing otherwise.
// Pure functions: no I/O.

bool echoesCommand(const PacketData& response, CommandId id);

std::optional<Protocol> decodeProtocol(const PacketData& response);
std::optional<model::FirmwareInfo> decodeFirmwareInfo(const PacketData& response);
std::optional<model::KeymapSpecInfo> decodeKeymapSpecInfo(const PacketData& response);
std::optional<KeyboardStatusInfo> decodeKeyboardStatusInfo(const PacketData& response);
std::optional<KeymapSettingsStatus> decodeKeymapSettingsStatus(const PacketData& response);
std::optional<SettingsStatus> decodeSettingsStatus(const PacketData& response);
// getLayer / getMacro: exactly `count` bindings from byte 4 on.
std::optional<BehaviorPacket> decodeChunk(const PacketData& response, CommandId id, int index, int offset,
                                          int count);
std::optional<model::MacroConfig> decodeMacroConfig(const PacketData& response, int macro);
std::optional<model::DeviceConfig> decodeDeviceConfig(const PacketData& response);
// Set and storage commands carry no value: accepted when the id is echoed, and for
// setDeviceConfig also byte 1 = 0, as its request has.
bool acceptsAcknowledgement(const PacketData& response, CommandId id);

// Why a response to `request` was refused: the first byte it had to repeat from the request but
// did not, as "byte 2 (offset) is 7, expected 6". Nothing when it repeats them all.
std::optional<QString> echoMismatch(const PacketData& response, const PacketData& request);

} // namespace ruzedor::link
