#include "keyboard_link/hid_raw_packet.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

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
    // Written for every report at trace level: digits go into one buffer, without a string per
    // byte, and become text once.
    std::string text;
    text.reserve(bytes.size() * 5 + 2);
    text += '[';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        char digits[3];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, bytes[i]).ptr);
    }
    text += ']';
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace ruzedor::link
