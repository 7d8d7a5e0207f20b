#pragma once

#include <array>
#include <cstdint>

namespace ruzedor::model::key_picker_data {

// The key value at each position of the picker keyboard (row * 22 + column); 0 where the
// position has no key.
const std::array<std::uint32_t, 132>& isoKeyValues();

} // namespace ruzedor::model::key_picker_data
