#pragma once

#include "model/behavior/behavior_raw.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Byte access to one 64-byte report as the keyboard's firmware reads and writes it. Multi-byte
// integers on the wire are big-endian.
namespace ruzedor::vk {

inline constexpr std::size_t reportSize = 64;
using Report = std::array<std::uint8_t, reportSize>;

// A binding takes 10 bytes: id, reserved, parameter1, parameter2; a chunk's records start after
// the 4-byte head (command id, index, offset, count).
inline constexpr std::size_t bindingRecordSize = 10;
inline constexpr std::size_t chunkRecordsStart = 4;
inline constexpr std::size_t maxChunkRecords = 6;

std::uint16_t readU16(const Report& report, std::size_t at);
std::uint32_t readU32(const Report& report, std::size_t at);
void writeU16(Report& report, std::size_t at, std::uint16_t value);
void writeU32(Report& report, std::size_t at, std::uint32_t value);

// Record `slot` of a chunk (0-5).
model::BehaviorRaw readBindingRecord(const Report& report, std::size_t slot);
void writeBindingRecord(Report& report, std::size_t slot, const model::BehaviorRaw& raw);

} // namespace ruzedor::vk
