#pragma once

#include "keyboard_link/command_id.h"
#include "keyboard_link/hid_raw_packet.h"
#include "keyboard_link/protocol_records.h"
#include "model/device_config.h"
#include "model/firmware_info.h"
#include "model/keymap_spec_info.h"
#include "model/macro_config.h"

#include <optional>

namespace ruzedor::link {

class Clock;
class HidKeyboardService;
class KeyboardConnection;
class OperationProgress;

// The protocol's commands on one open connection: one request report, one response report each.
// A response that does not echo the request yields the command's default value and the error
// line "Failed to parse command: "; only transport failures throw (model::KeyboardException).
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

    template <typename T> T acceptedOr(std::optional<T> decoded, const PacketData& response) {
        if (decoded) {
            return *std::move(decoded);
        }
        logRejected(response);
        return T{};
    }
    static void logRejected(const PacketData& response);

    HidKeyboardService& service_;
    KeyboardConnection& connection_;
    OperationProgress& progress_;
};

} // namespace ruzedor::link
