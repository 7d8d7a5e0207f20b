/*
 * Turns each keyboard command into one request report and one checked response. Reading commands
 * give ask an encoded request and the decoder for its answer; writing commands go through
 * acknowledge, which expects only an acceptance. Both kinds run over the one connection given at
 * construction, and a refused answer becomes a rejectedResponse error. OperationProgress is told
 * of each answered command and, before it leaves, of each write.
 */
#include "keyboard_link/keyboard_commands.h"

#include "base/log.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/operation_progress.h"
#include "keyboard_link/request_encoding.h"
#include "keyboard_link/response_decoding.h"
#include "model/keyboard/keyboard_error.h"

#include <span>

namespace ruzedor::link {

namespace {

// Enough of a refused response to see what came back; the whole report is in the error line.
constexpr std::size_t responseExcerptBytes = 8;

} // namespace

// Keeps references only: the service, the connection and the progress must outlive this object.
KeyboardCommands::KeyboardCommands(HidKeyboardService& service, KeyboardConnection& connection,
                                   OperationProgress& progress)
    : service_(service)
    , connection_(connection)
    , progress_(progress) {}

Clock& KeyboardCommands::clock() const {
    return service_.clock();
}

// Returns the response even when it echoes another command. That is only logged here, and refusing
// it is left to the caller, which knows what answer it expects.
PacketData KeyboardCommands::execute(CommandId id, const PacketData& request) {
    logging::trace([id] { return QStringLiteral("Execute command: ") + commandIdPrintedName(id); });
    HidRawPacket response;
    try {
        response = service_.exchange(connection_, HidRawPacket{request});
    } catch (const model::KeyboardException& failure) {
        // The timeout is raised again with the same kind, its text becoming the command's printed
        // name followed by ": No response from the keyboard within 1000 ms." at the default
        // timeout. Other failures pass through unchanged.
        if (failure.kind() != model::KeyboardErrorType::timeout) {
            throw;
        }
        // Name the command that went unanswered.
        throw model::KeyboardException(failure.kind(), commandIdPrintedName(id) + QStringLiteral(": ") +
                                                           failure.detailText());
    }
    // Reached only when a response arrived, so a command that timed out is not counted, while one
    // refused later is.
    progress_.commandDone();
    if (!echoesCommand(response.data, id)) {
        logging::warning(QStringLiteral("invalid command id"));
    }
    return response.data;
}

// writeSending comes before the exchange so that a write that is never answered still counts as
// sent.
void KeyboardCommands::acknowledge(CommandId id, const PacketData& request) {
    // Every acknowledged command writes; once one has left, the keyboard may be half-written.
    progress_.writeSending();
    const PacketData response = execute(id, request);
    if (!acceptsAcknowledgement(response, id)) {
        reject(request, response);
    }
}

// Always throws. The command is taken from byte 0 of the request, not of the response, whose own
// id may be the very thing that is wrong. When the echo matches, the response was refused for its
// content and the text says "not understood".
void KeyboardCommands::reject(const PacketData& request, const PacketData& response) {
    logging::error(QStringLiteral("Failed to parse command: ") + HidRawPacket{response}.toString());
    const auto id = static_cast<CommandId>(request[0]);
    const QString mismatch = echoMismatch(response, request).value_or(QStringLiteral("not understood"));
    throw model::KeyboardException(model::KeyboardErrorType::rejectedResponse,
                                   commandIdPrintedName(id) + QStringLiteral(": ") + mismatch +
                                       QStringLiteral("; response begins ") +
                                       byteListText(std::span(response).first(responseExcerptBytes)));
}

Protocol KeyboardCommands::getProtocolVersion() {
    return ask(CommandId::getProtocolVersion, encodeCommand(CommandId::getProtocolVersion), decodeProtocol);
}

// This and the next two queries share the command id getKeyboardInfo; the kind encoded in the
// request tells them apart, and each needs the matching decoder.
model::FirmwareInfo KeyboardCommands::getFirmwareInfo() {
    return ask(CommandId::getKeyboardInfo, encodeKeyboardInfoRequest(KeyboardInfoKind::firmwareInfo),
               decodeFirmwareInfo);
}

model::KeymapSpecInfo KeyboardCommands::getKeymapSpecInfo() {
    return ask(CommandId::getKeyboardInfo, encodeKeyboardInfoRequest(KeyboardInfoKind::keymapSpecInfo),
               decodeKeymapSpecInfo);
}

KeyboardStatusInfo KeyboardCommands::getKeyboardStatusInfo() {
    return ask(CommandId::getKeyboardInfo, encodeKeyboardInfoRequest(KeyboardInfoKind::keyboardStatusInfo),
               decodeKeyboardStatusInfo);
}

KeymapSettingsStatus KeyboardCommands::getKeymapSettingsStatus() {
    return ask(CommandId::getKeymapSettingsStatus, encodeCommand(CommandId::getKeymapSettingsStatus),
               decodeKeymapSettingsStatus);
}

void KeyboardCommands::keymapSettingsSave() {
    acknowledge(CommandId::keymapSettingsSave, encodeCommand(CommandId::keymapSettingsSave));
}

void KeyboardCommands::keymapSettingsDelete() {
    acknowledge(CommandId::keymapSettingsDelete, encodeCommand(CommandId::keymapSettingsDelete));
}

// The decoder is given the same layer, offset and count as the request, so the response is read
// against the piece that was asked for. The lambda borrows these parameters and must not be kept
// after the call.
BehaviorPacket KeyboardCommands::getLayer(int layer, int offset, int count) {
    return ask(CommandId::getLayer, encodeChunkRead(CommandId::getLayer, layer, offset, count),
               [&](const PacketData& response) {
                   return decodeChunk(response, CommandId::getLayer, layer, offset, count);
               });
}

// Sends one chunk and no save; keymapSettingsSave is a separate command that the caller must
// issue.
void KeyboardCommands::setLayer(int layer, int offset, const BehaviorPacket& packet) {
    acknowledge(CommandId::setLayer, encodeChunkWrite(CommandId::setLayer, layer, offset, packet));
}

model::MacroConfig KeyboardCommands::getMacroConfig(int macro) {
    return ask(CommandId::getMacroConfig, encodeGetMacroConfig(macro),
               [macro](const PacketData& response) { return decodeMacroConfig(response, macro); });
}

void KeyboardCommands::setMacroConfig(int macro, const model::MacroConfig& config) {
    acknowledge(CommandId::setMacroConfig, encodeSetMacroConfig(macro, config));
}

// Uses the same chunk encoding as getLayer, with the macro number in the layer's place. The
// command id must be the same in the request, the decoder and ask.
BehaviorPacket KeyboardCommands::getMacro(int macro, int offset, int count) {
    return ask(CommandId::getMacro, encodeChunkRead(CommandId::getMacro, macro, offset, count),
               [&](const PacketData& response) {
                   return decodeChunk(response, CommandId::getMacro, macro, offset, count);
               });
}

void KeyboardCommands::setMacro(int macro, int offset, const BehaviorPacket& packet) {
    acknowledge(CommandId::setMacro, encodeChunkWrite(CommandId::setMacro, macro, offset, packet));
}

model::DeviceConfig KeyboardCommands::getDeviceConfig() {
    return ask(CommandId::getDeviceConfig, encodeGetDeviceConfig(), decodeDeviceConfig);
}

// Returning normally means that the keyboard's acknowledgement was accepted; the settings are not
// read back for comparison.
void KeyboardCommands::setDeviceConfig(const model::DeviceConfig& config) {
    acknowledge(CommandId::setDeviceConfig, encodeSetDeviceConfig(config));
}

SettingsStatus KeyboardCommands::getSettingsStatus() {
    return ask(CommandId::getSettingsStatus, encodeCommand(CommandId::getSettingsStatus),
               decodeSettingsStatus);
}

} // namespace ruzedor::link
