/*
 * Turns response reports into records. A decoder first checks that the response repeats the
 * command id and, where there are any, the request's identifying bytes, and returns nullopt if
 * not, so an answer to another request is not taken for this one. acceptsAcknowledgement does the
 * same for commands that return no data. echoMismatch works on the raw request and response and
 * puts the first differing byte into words.
 */
#include "keyboard_link/response_decoding.h"

#include "keyboard_link/wire_integers.h"
#include "model/behavior/binding_record.h"

#include <vector>

namespace ruzedor::link {

namespace {

// Records follow the echoed id, index, offset and count, as in encodeChunkWrite.
constexpr std::size_t chunkRecordsStart = 4;

// All info kinds share one command id, so only byte 1 tells a firmware answer from a status
// answer.
bool echoesInfoKind(const PacketData& response, KeyboardInfoKind kind) {
    return echoesCommand(response, CommandId::getKeyboardInfo) &&
           response[1] == static_cast<std::uint8_t>(kind);
}

// The value is compared without being cut to a byte: 256 matches nothing, where a cast would make
// it equal to 0.
bool echoesByte(const PacketData& response, std::size_t at, int value) {
    return value >= 0 && value <= 0xFF && response[at] == value;
}

// The request bytes a response repeats, after the command id, and what they mean.
std::vector<const char*> echoedFields(std::uint8_t commandId) {
    // The position in the list gives the byte: the first entry is byte 1, the second byte 2. A new
    // entry must keep this order.
    switch (static_cast<CommandId>(commandId)) {
    case CommandId::getKeyboardInfo:
        return {"info kind"};
    case CommandId::getMacroConfig:
        return {"index"};
    case CommandId::getLayer:
    case CommandId::getMacro:
        return {"index", "offset", "count"};
    case CommandId::getDeviceConfig:
    case CommandId::setDeviceConfig:
        // Byte 1 is a result here, not an echo. The request holds 0 there, so the same comparison
        // finds a result other than 0; the null entry leaves it unnamed in the text.
        return {nullptr};
    default:
        // Only the command id is compared, which also covers the layer and macro writes.
        return {};
    }
}

// Byte 1 holding 3 instead of 2 gives "byte 1 (index) is 3, expected 2"; with a null field the
// part in brackets is left out.
QString mismatchText(std::size_t at, const char* field, int actual, int expected) {
    const QString name = field ? QStringLiteral(" (%1)").arg(QLatin1String(field)) : QString();
    return QStringLiteral("byte %1%2 is %3, expected %4").arg(at).arg(name).arg(actual).arg(expected);
}

model::BehaviorRaw recordAt(const PacketData& response, std::size_t at) {
    return model::fromBindingRecord(std::span<const std::uint8_t, model::bindingRecordSize>(
        response.data() + at, model::bindingRecordSize));
}

} // namespace

bool echoesCommand(const PacketData& response, CommandId id) {
    return response[0] == static_cast<std::uint8_t>(id);
}

std::optional<Protocol> decodeProtocol(const PacketData& response) {
    if (!echoesCommand(response, CommandId::getProtocolVersion)) {
        return std::nullopt;
    }
    return Protocol{.version = wire::get16(response, 1)};
}

// The product code is byte 2, the left version bytes 3 to 6 and the right version bytes 7 to 10.
std::optional<model::FirmwareInfo> decodeFirmwareInfo(const PacketData& response) {
    if (!echoesInfoKind(response, KeyboardInfoKind::firmwareInfo)) {
        return std::nullopt;
    }
    return model::FirmwareInfo{
        .productCode = response[2],
        .appVersionLeft = wire::get32(response, 3),
        .appVersionRight = wire::get32(response, 7),
    };
}

std::optional<model::KeymapSpecInfo> decodeKeymapSpecInfo(const PacketData& response) {
    if (!echoesInfoKind(response, KeyboardInfoKind::keymapSpecInfo)) {
        return std::nullopt;
    }
    // Rows come before columns on the wire.
    return model::KeymapSpecInfo{
        .matrixCols = response[3],
        .matrixRows = response[2],
        .keymapLength = response[4],
        .layerCount = response[5],
        .macroCount = response[6],
        .comboCount = response[7],
        .macroBindingsMax = response[8],
        .comboBindingsMax = response[9],
        .bleProfileCount = response[10],
    };
}

// The up time fills bytes 2 to 5. A battery byte of 255 passes through unchanged and equals
// noBatteryLevel.
std::optional<KeyboardStatusInfo> decodeKeyboardStatusInfo(const PacketData& response) {
    if (!echoesInfoKind(response, KeyboardInfoKind::keyboardStatusInfo)) {
        return std::nullopt;
    }
    return KeyboardStatusInfo{
        .upTimeMillseconds = wire::get32(response, 2),
        .batteryLevelLeft = response[6],
        .batteryLevelRight = response[7],
    };
}

std::optional<KeymapSettingsStatus> decodeKeymapSettingsStatus(const PacketData& response) {
    if (!echoesCommand(response, CommandId::getKeymapSettingsStatus)) {
        return std::nullopt;
    }
    return KeymapSettingsStatus{.busy = response[1], .saveError = response[2], .loadError = response[3]};
}

std::optional<SettingsStatus> decodeSettingsStatus(const PacketData& response) {
    if (!echoesCommand(response, CommandId::getSettingsStatus)) {
        return std::nullopt;
    }
    // The 32-bit value goes into a signed 64-bit field, so no size reported by the keyboard can
    // come out as the -1 for unknown.
    return SettingsStatus{.availableByte = wire::get32(response, 1)};
}

std::optional<BehaviorPacket> decodeChunk(const PacketData& response, CommandId id, int index, int offset,
                                          int count) {
    // A negative count already fails echoesByte, so the casts below only see 0 to 6. The limit is
    // tested separately because a count of 7 could be echoed correctly and still ask for more
    // records than a packet may hold.
    if (!echoesCommand(response, id) || !echoesByte(response, 1, index) || !echoesByte(response, 2, offset) ||
        !echoesByte(response, 3, count) || count > BehaviorPacket::maxRecords) {
        return std::nullopt;
    }
    BehaviorPacket packet;
    packet.raws.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The first record starts at byte 4 and each further one bindingRecordSize bytes later,
        // the same steps encodeChunkWrite takes.
        packet.raws.push_back(
            recordAt(response, chunkRecordsStart + model::bindingRecordSize * static_cast<std::size_t>(i)));
    }
    return packet;
}

std::optional<model::MacroConfig> decodeMacroConfig(const PacketData& response, int macro) {
    // The macro index is checked too, so the configuration of one macro is not taken for that of
    // another.
    if (!echoesCommand(response, CommandId::getMacroConfig) || !echoesByte(response, 1, macro)) {
        return std::nullopt;
    }
    return model::MacroConfig{
        .bindingsCount = response[2],
        .defaultTapMs = wire::get16(response, 3),
        .defaultWaitMs = wire::get16(response, 5),
    };
}

std::optional<model::DeviceConfig> decodeDeviceConfig(const PacketData& response) {
    // A result byte other than 0 means there is no configuration to read, even though the command
    // id matches.
    if (!echoesCommand(response, CommandId::getDeviceConfig) || response[1] != 0) {
        return std::nullopt;
    }
    return model::DeviceConfig{
        .idleTime = wire::get32(response, 2),
        .sleepTime = wire::get32(response, 6),
        .sleepEnabled = response[10] != 0,
    };
}

// For most commands the repeated id is enough; setDeviceConfig also has to report 0 in byte 1.
bool acceptsAcknowledgement(const PacketData& response, CommandId id) {
    if (!echoesCommand(response, id)) {
        return false;
    }
    return id != CommandId::setDeviceConfig || response[1] == 0;
}

// Stops at the first difference, with the command id first, since the later bytes have no common
// meaning if the ids differ. An empty result does not promise that decoding succeeds: a chunk
// count of 7 repeated correctly shows no mismatch, yet decodeChunk rejects it.
std::optional<QString> echoMismatch(const PacketData& response, const PacketData& request) {
    if (response[0] != request[0]) {
        return mismatchText(0, "command id", response[0], request[0]);
    }
    const std::vector<const char*> fields = echoedFields(request[0]);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t at = i + 1;
        if (response[at] != request[at]) {
            return mismatchText(at, fields[i], response[at], request[at]);
        }
    }
    return std::nullopt;
}

} // namespace ruzedor::link
