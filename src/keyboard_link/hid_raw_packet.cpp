#include "keyboard_link/hid_raw_packet.h"

#include <charconv>
#include <string>

namespace ruzedor::link {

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
