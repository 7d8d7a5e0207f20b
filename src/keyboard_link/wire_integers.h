/*
 * Writes and reads big-endian integers in a report, building each wider form from the next
 * narrower one. Nothing here checks `at`: the caller keeps the whole field inside the packet.
 */
#pragma once

#include "keyboard_link/hid_raw_packet.h"

#include <cstddef>
#include <cstdint>

namespace ruzedor::link::wire {

// Wire integers are unsigned big-endian; values wider than their field are cut to its width.

inline void putByte(PacketData& data, std::size_t at, std::uint64_t value) {
    data[at] = static_cast<std::uint8_t>(value & 0xFFU);
}

inline void put16(PacketData& data, std::size_t at, std::uint64_t value) {
    putByte(data, at, value >> 8);
    putByte(data, at + 1, value);
}

// 0x12345678 written at 4 gives bytes 4 to 7 the values 12, 34, 56, 78 (hex).
inline void put32(PacketData& data, std::size_t at, std::uint64_t value) {
    put16(data, at, value >> 16);
    put16(data, at + 2, value);
}

inline std::uint16_t get16(const PacketData& data, std::size_t at) {
    return static_cast<std::uint16_t>((data[at] << 8) | data[at + 1]);
}

inline std::uint32_t get32(const PacketData& data, std::size_t at) {
    return (static_cast<std::uint32_t>(get16(data, at)) << 16) | get16(data, at + 2);
}

} // namespace ruzedor::link::wire
