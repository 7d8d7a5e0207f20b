#include "keyboard_link/hid_raw_packet.h"

#include <algorithm>
#include <stdexcept>

namespace ruzedor::link {

HidRawPacket HidRawPacket::fromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != reportSize) {
        throw std::invalid_argument("data length must be 64");
    }
    HidRawPacket packet;
    std::copy(bytes.begin(), bytes.end(), packet.data.begin());
    return packet;
}

QString HidRawPacket::toString() const {
    return QStringLiteral("HidRawPacket(data: ") + byteListText(data) + QLatin1Char(')');
}

QString byteListText(std::span<const std::uint8_t> bytes) {
    QString text;
    // Up to 3 digits and a separator per byte: one allocation for the whole list.
    text.reserve(static_cast<qsizetype>(bytes.size() * 5 + 2));
    text += QLatin1Char('[');
    bool first = true;
    for (const std::uint8_t byte : bytes) {
        if (!first) {
            text += QLatin1String(", ");
        }
        first = false;
        text += QString::number(byte);
    }
    text += QLatin1Char(']');
    return text;
}

} // namespace ruzedor::link
