#pragma once

#include "keyboard_link/command_id.h"
#include "keyboard_link/hid_raw_packet.h"
#include "keyboard_link/protocol_records.h"
#include "model/keyboard/firmware_info.h"
#include "model/keyboard/keymap_spec_info.h"
#include "model/records/device_config.h"
#include "model/records/macro_config.h"

#include <optional>

namespace ruzedor {
class Clock;
}

namespace ruzedor::link {

class HidKeyboardService;
class KeyboardConnection;
class OperationProgress;

// The protocol's commands on one open connection: one request report, one response report each.
// Every call throws model::KeyboardException: the transport's kinds, and rejectedResponse when the
// response does not repeat what its request asked (after the error line "Failed to parse
// command: "), so that a read never passes a made-up value off as the keyboard's and a write the
// keyboard refused never counts as done.
class KeyboardCommands {
public:
    KeyboardCommands(HidKeyboardService& service, KeyboardConnection& connection,
                     OperationProgress& progress);

    const KeyboardConnection& connection() const { return connection_; }
    OperationProgress& progress() { return progress_; }
    // The service's clock, for pauses between commands.
    Clock& clock() const;

    Protocol getProtocolVersion();
    model::FirmwareInfo getFirmwareInfo();
    model::KeymapSpecInfo getKeymapSpecInfo();
    KeyboardStatusInfo getKeyboardStatusInfo();
    KeymapSettingsStatus getKeymapSettingsStatus();
    void keymapSettingsSave();
    void keymapSettingsDelete();
    BehaviorPacket getLayer(int layer, int offset, int count);
    void setLayer(int layer, int offset, const BehaviorPacket& packet);
    model::MacroConfig getMacroConfig(int macro);
    void setMacroConfig(int macro, const model::MacroConfig& config);
    BehaviorPacket getMacro(int macro, int offset, int count);
    void setMacro(int macro, int offset, const BehaviorPacket& packet);
    model::DeviceConfig getDeviceConfig();
    void setDeviceConfig(const model::DeviceConfig& config);
    SettingsStatus getSettingsStatus();

private:
    PacketData execute(CommandId id, const PacketData& request);
    void acknowledge(CommandId id, const PacketData& request);

    // The value `decode` makes of the response to `request`; a response it refuses fails.
    template <typename Decode> auto ask(CommandId id, const PacketData& request, Decode decode) {
        const PacketData response = execute(id, request);
        auto decoded = decode(response);
        if (!decoded) {
            reject(request, response);
        }
        return *std::move(decoded);
    }
    [[noreturn]] static void reject(const PacketData& request, const PacketData& response);

    HidKeyboardService& service_;
    KeyboardConnection& connection_;
    OperationProgress& progress_;
};

} // namespace ruzedor::link
