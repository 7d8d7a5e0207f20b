#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <QString>
#include <span>

namespace ruzedor::link {

inline constexpr std::size_t reportSize = 64;

using PacketData = std::array<std::uint8_t, reportSize>;

// One 64-byte report as the keyboard protocol sees it (the transport adds the report id).
struct HidRawPacket {
    PacketData data{};

    friend bool operator==(const HidRawPacket&, const HidRawPacket&) = default;

    // "HidRawPacket(data: [1, 0, 0, ...])"
    QString toString() const;
};

// "[1, 0, 0, ...]": bytes as a bracketed list of decimal numbers.
QString byteListText(std::span<const std::uint8_t> bytes);

} // namespace ruzedor::link
