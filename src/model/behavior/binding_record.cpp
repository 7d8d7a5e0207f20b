/*
 * Converts a binding to and from its ten-byte record. Bytes are moved by shifts, not by copying
 * memory, so the result is the same on any host byte order, and the two directions must use the
 * same offsets.
 */
#include "model/behavior/binding_record.h"

namespace ruzedor::model {

namespace {

// The shifts run 24, 16, 8, 0, so 0x00070004 is stored as 00 07 00 04.
void put32(BindingRecord& record, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        record[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

std::uint32_t get32(std::span<const std::uint8_t, bindingRecordSize> record, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | record[at + i];
    return value;
}

} // namespace

BindingRecord toBindingRecord(const BehaviorRaw& raw) {
    BindingRecord record{};
    record[0] = raw.id;
    record[1] = raw.reserved;
    // Parameters start at offsets 2 and 6, directly after the two single bytes.
    put32(record, 2, raw.parameter1);
    put32(record, 6, raw.parameter2);
    return record;
}

BehaviorRaw fromBindingRecord(std::span<const std::uint8_t, bindingRecordSize> record) {
    return BehaviorRaw{
        .id = record[0],
        .reserved = record[1],
        .parameter1 = get32(record, 2),
        .parameter2 = get32(record, 6),
    };
}

} // namespace ruzedor::model
