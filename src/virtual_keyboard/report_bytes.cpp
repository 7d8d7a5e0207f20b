/*
 * Turns parts of a 64-byte report into integers and binding records and back, most significant
 * byte first. The record functions find their start through recordStart and leave both parameters
 * to the 32-bit helpers. Report bytes are reached through at(), so an offset beyond the report
 * throws std::out_of_range instead of touching other memory.
 */
#include "virtual_keyboard/report_bytes.h"

namespace ruzedor::vk {

namespace {

// Slot 5, the last one, starts at 4 + 10 * 5 = 54 and ends at byte 63, the report's last.
std::size_t recordStart(std::size_t slot) {
    return chunkRecordsStart + bindingRecordSize * slot;
}

} // namespace

std::uint16_t readU16(const Report& report, std::size_t at) {
    return static_cast<std::uint16_t>((report.at(at) << 8) | report.at(at + 1));
}

// The bytes are widened before shifting: a plain byte would become a signed int, where 128 or more
// shifted by 24 does not fit.
std::uint32_t readU32(const Report& report, std::size_t at) {
    return (std::uint32_t{report.at(at)} << 24) | (std::uint32_t{report.at(at + 1)} << 16) |
           (std::uint32_t{report.at(at + 2)} << 8) | std::uint32_t{report.at(at + 3)};
}

void writeU16(Report& report, std::size_t at, std::uint16_t value) {
    report.at(at) = static_cast<std::uint8_t>(value >> 8);
    report.at(at + 1) = static_cast<std::uint8_t>(value);
}

void writeU32(Report& report, std::size_t at, std::uint32_t value) {
    report.at(at) = static_cast<std::uint8_t>(value >> 24);
    report.at(at + 1) = static_cast<std::uint8_t>(value >> 16);
    report.at(at + 2) = static_cast<std::uint8_t>(value >> 8);
    report.at(at + 3) = static_cast<std::uint8_t>(value);
}

// The firmware's own copy of the binding record layout, kept apart from the tool's codec on
// purpose: the tests then check that codec against an independent reading of the bytes.
model::BehaviorRaw readBindingRecord(const Report& report, std::size_t slot) {
    const std::size_t start = recordStart(slot);
    model::BehaviorRaw raw;
    raw.id = report.at(start);
    raw.reserved = report.at(start + 1);
    raw.parameter1 = readU32(report, start + 2);
    raw.parameter2 = readU32(report, start + 6);
    return raw;
}

void writeBindingRecord(Report& report, std::size_t slot, const model::BehaviorRaw& raw) {
    const std::size_t start = recordStart(slot);
    report.at(start) = raw.id;
    report.at(start + 1) = raw.reserved;
    writeU32(report, start + 2, raw.parameter1);
    writeU32(report, start + 6, raw.parameter2);
}

} // namespace ruzedor::vk
