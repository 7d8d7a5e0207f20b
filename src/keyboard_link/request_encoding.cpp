/*
 * Builds the request reports sent to the keyboard. Each encoder starts from encodeCommand's zeroed
 * report and fills in its fields at fixed byte positions. The decoders in response_decoding.cpp
 * rely on the same positions, because responses repeat some of these bytes, so a layout change has
 * to be made on both sides.
 */
#include "keyboard_link/request_encoding.h"

#include "keyboard_link/wire_integers.h"
#include "model/behavior/binding_record.h"

#include <algorithm>
#include <stdexcept>

namespace ruzedor::link {

namespace {

// Bytes 0 to 3 hold the command id, index, offset and count.
constexpr std::size_t chunkRecordsStart = 4;

} // namespace

PacketData encodeCommand(CommandId id) {
    // Value-initialised, so bytes that no encoder sets go out as 0.
    PacketData data{};
    data[0] = static_cast<std::uint8_t>(id);
    return data;
}

PacketData encodeKeyboardInfoRequest(KeyboardInfoKind kind) {
    PacketData data = encodeCommand(CommandId::getKeyboardInfo);
    data[1] = static_cast<std::uint8_t>(kind);
    return data;
}

// Also lays down the header of a chunk write, which keeps both directions identical up to byte 3.
PacketData encodeChunkRead(CommandId id, int index, int offset, int count) {
    PacketData data = encodeCommand(id);
    wire::putByte(data, 1, static_cast<std::uint64_t>(index));
    wire::putByte(data, 2, static_cast<std::uint64_t>(offset));
    wire::putByte(data, 3, static_cast<std::uint64_t>(count));
    return data;
}

PacketData encodeChunkWrite(CommandId id, int index, int offset, const BehaviorPacket& packet) {
    const auto count = static_cast<int>(packet.raws.size());
    // Checked before anything is copied, as the loop below does not test the report's bounds
    // itself. An empty packet passes and yields a header with count 0.
    if (count > BehaviorPacket::maxRecords) {
        throw std::invalid_argument("a chunk holds at most 6 bindings");
    }
    PacketData data = encodeChunkRead(id, index, offset, count);
    std::size_t at = chunkRecordsStart;
    // Taken by value, so clearing the reserved byte leaves the caller's packet unchanged.
    for (model::BehaviorRaw raw : packet.raws) {
        // The reserved byte is always sent as 0, whatever the record holds.
        raw.reserved = 0;
        const model::BindingRecord record = model::toBindingRecord(raw);
        std::copy(record.begin(), record.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
        at += model::bindingRecordSize;
    }
    return data;
}

PacketData encodeGetMacroConfig(int macro) {
    PacketData data = encodeCommand(CommandId::getMacroConfig);
    wire::putByte(data, 1, static_cast<std::uint64_t>(macro));
    return data;
}

// Byte 2 takes the number of bindings, bytes 3 and 4 the tap time, bytes 5 and 6 the wait time;
// decodeMacroConfig reads them back from the same places.
PacketData encodeSetMacroConfig(int macro, const model::MacroConfig& config) {
    PacketData data = encodeCommand(CommandId::setMacroConfig);
    wire::putByte(data, 1, static_cast<std::uint64_t>(macro));
    wire::putByte(data, 2, static_cast<std::uint64_t>(config.bindingsCount));
    wire::put16(data, 3, static_cast<std::uint64_t>(config.defaultTapMs));
    wire::put16(data, 5, static_cast<std::uint64_t>(config.defaultWaitMs));
    return data;
}

PacketData encodeGetDeviceConfig() {
    return encodeCommand(CommandId::getDeviceConfig);
}

PacketData encodeSetDeviceConfig(const model::DeviceConfig& config) {
    PacketData data = encodeCommand(CommandId::setDeviceConfig);
    // Byte 1 stays 0: the response carries its result there, and echoMismatch compares it with
    // this byte. The two times fill bytes 2 to 5 and 6 to 9.
    wire::put32(data, 2, static_cast<std::uint64_t>(config.idleTime));
    wire::put32(data, 6, static_cast<std::uint64_t>(config.sleepTime));
    data[10] = config.sleepEnabled ? 1 : 0;
    return data;
}

} // namespace ruzedor::link
