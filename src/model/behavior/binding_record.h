#pragma once

#include "model/behavior/behavior_raw.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace ruzedor::model {

// A binding's ten stored bytes, the layout the keyboard keeps and transfers: the kind id, the
// reserved byte, then the two parameters as unsigned 32-bit big-endian integers. Requests,
// responses and the palette's drag payload all use it. The virtual keyboard lays the record out
// on its own on purpose, so the tests check this codec against an independent copy.
inline constexpr std::size_t bindingRecordSize = 10;
using BindingRecord = std::array<std::uint8_t, bindingRecordSize>;

BindingRecord toBindingRecord(const BehaviorRaw& raw);
BehaviorRaw fromBindingRecord(std::span<const std::uint8_t, bindingRecordSize> record);

} // namespace ruzedor::model
