#include "keyboard_link/keyboard_commands.h"

#include "app/logging/log.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/operation_progress.h"
#include "keyboard_link/request_encoding.h"
#include "keyboard_link/response_decoding.h"
#include "model/keyboard_error.h"

namespace ruzedor::link {

KeyboardCommands::KeyboardCommands(HidKeyboardService& service, KeyboardConnection& connection,
                                   OperationProgress& progress)
    : service_(service)
    , connection_(connection)
    , progress_(progress) {}

Clock& KeyboardCommands::clock() const {
    return service_.clock();
}

PacketData KeyboardCommands::execute(CommandId id, const PacketData& request) {
    logging::trace([id] { return QStringLiteral("Execute command: ") + commandIdPrintedName(id); });
    HidRawPacket response;
    try {
        response = service_.exchange(connection_, HidRawPacket{request});
    } catch (const model::KeyboardException& failure) {
        if (failure.kind() != model::KeyboardErrorType::timeout) {
            throw;
        }
        // Name the command that went unanswered.
        throw model::KeyboardException(failure.kind(), commandIdPrintedName(id) + QStringLiteral(": ") +
                                                           failure.detailText());
    }
    progress_.commandDone();
    if (!echoesCommand(response.data, id)) {
        logging::warning(QStringLiteral("invalid command id"));
    }
    return response.data;
}

void KeyboardCommands::acknowledge(CommandId id, const PacketData& request) {
    const PacketData response = execute(id, request);
    if (!acceptsAcknowledgement(response, id)) {
        logRejected(response);
    }
}

void KeyboardCommands::logRejected(const PacketData& response) {
    logging::error(QStringLiteral("Failed to parse command: ") + HidRawPacket{response}.toString());
}

Protocol KeyboardCommands::getProtocolVersion() {
    const PacketData response =
        execute(CommandId::getProtocolVersion, encodeCommand(CommandId::getProtocolVersion));
    return acceptedOr(decodeProtocol(response), response);
}

model::FirmwareInfo KeyboardCommands::getFirmwareInfo() {
    const PacketData response =
        execute(CommandId::getKeyboardInfo, encodeKeyboardInfoRequest(KeyboardInfoKind::firmwareInfo));
    return acceptedOr(decodeFirmwareInfo(response), response);
}

model::KeymapSpecInfo KeyboardCommands::getKeymapSpecInfo() {
    const PacketData response =
        execute(CommandId::getKeyboardInfo, encodeKeyboardInfoRequest(KeyboardInfoKind::keymapSpecInfo));
    return acceptedOr(decodeKeymapSpecInfo(response), response);
}

KeyboardStatusInfo KeyboardCommands::getKeyboardStatusInfo() {
    const PacketData response =
        execute(CommandId::getKeyboardInfo, encodeKeyboardInfoRequest(KeyboardInfoKind::keyboardStatusInfo));
    return acceptedOr(decodeKeyboardStatusInfo(response), response);
}

KeymapSettingsStatus KeyboardCommands::getKeymapSettingsStatus() {
    const PacketData response =
        execute(CommandId::getKeymapSettingsStatus, encodeCommand(CommandId::getKeymapSettingsStatus));
    return acceptedOr(decodeKeymapSettingsStatus(response), response);
}

void KeyboardCommands::keymapSettingsSave() {
    acknowledge(CommandId::keymapSettingsSave, encodeCommand(CommandId::keymapSettingsSave));
}

void KeyboardCommands::keymapSettingsDelete() {
    acknowledge(CommandId::keymapSettingsDelete, encodeCommand(CommandId::keymapSettingsDelete));
}

BehaviorPacket KeyboardCommands::getLayer(int layer, int offset, int count) {
    const PacketData response =
        execute(CommandId::getLayer, encodeChunkRead(CommandId::getLayer, layer, offset, count));
    return acceptedOr(decodeChunk(response, CommandId::getLayer, layer, offset, count), response);
}

void KeyboardCommands::setLayer(int layer, int offset, const BehaviorPacket& packet) {
    acknowledge(CommandId::setLayer, encodeChunkWrite(CommandId::setLayer, layer, offset, packet));
}

model::MacroConfig KeyboardCommands::getMacroConfig(int macro) {
    const PacketData response = execute(CommandId::getMacroConfig, encodeGetMacroConfig(macro));
    return acceptedOr(decodeMacroConfig(response, macro), response);
}

void KeyboardCommands::setMacroConfig(int macro, const model::MacroConfig& config) {
    acknowledge(CommandId::setMacroConfig, encodeSetMacroConfig(macro, config));
}

BehaviorPacket KeyboardCommands::getMacro(int macro, int offset, int count) {
    const PacketData response =
        execute(CommandId::getMacro, encodeChunkRead(CommandId::getMacro, macro, offset, count));
    return acceptedOr(decodeChunk(response, CommandId::getMacro, macro, offset, count), response);
}

void KeyboardCommands::setMacro(int macro, int offset, const BehaviorPacket& packet) {
    acknowledge(CommandId::setMacro, encodeChunkWrite(CommandId::setMacro, macro, offset, packet));
}

model::DeviceConfig KeyboardCommands::getDeviceConfig() {
    const PacketData response = execute(CommandId::getDeviceConfig, encodeGetDeviceConfig());
    return acceptedOr(decodeDeviceConfig(response), response);
}

void KeyboardCommands::setDeviceConfig(const model::DeviceConfig& config) {
    acknowledge(CommandId::setDeviceConfig, encodeSetDeviceConfig(config));
}

SettingsStatus KeyboardCommands::getSettingsStatus() {
    const PacketData response =
        execute(CommandId::getSettingsStatus, encodeCommand(CommandId::getSettingsStatus));
    return acceptedOr(decodeSettingsStatus(response), response);
}

} // namespace ruzedor::link
