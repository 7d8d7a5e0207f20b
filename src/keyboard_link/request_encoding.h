#pragma once

#include "keyboard_link/command_id.h"
#include "keyboard_link/hid_raw_packet.h"
#include "keyboard_link/protocol_records.h"
#include "model/records/device_config.h"
#include "model/records/macro_config.h"

namespace ruzedor::link {

// Request reports, byte 0 the command id, unused bytes 0. Pure functions: no I/O.

// Commands without payload: getProtocolVersion, getKeymapSettingsStatus, keymapSettingsSave,
// keymapSettingsDelete, getSettingsStatus.
PacketData encodeCommand(CommandId id);
PacketData encodeKeyboardInfoRequest(KeyboardInfoKind kind);
// getLayer / getMacro: index, offset of the first binding, number of bindings (1 to 6).
PacketData encodeChunkRead(CommandId id, int index, int offset, int count);
// setLayer / setMacro: the packet's bindings from `offset` on. Throws std::invalid_argument for
// more than six bindings, which do not fit into one report.
PacketData encodeChunkWrite(CommandId id, int index, int offset, const BehaviorPacket& packet);
PacketData encodeGetMacroConfig(int macro);
PacketData encodeSetMacroConfig(int macro, const model::MacroConfig& config);
PacketData encodeGetDeviceConfig();
PacketData encodeSetDeviceConfig(const model::DeviceConfig& config);

} // namespace ruzedor::link
