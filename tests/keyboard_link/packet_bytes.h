#pragma once

#include "keyboard_link/hid_raw_packet.h"

#include <cstdint>
#include <initializer_list>

namespace ruzedor::link::testing {

// A report starting with these bytes, the rest 0.
inline PacketData packetOf(std::initializer_list<std::uint8_t> head) {
    PacketData data{};
    std::size_t at = 0;
    for (const std::uint8_t byte : head) {
        data[at++] = byte;
    }
    return data;
}

} // namespace ruzedor::link::testing
