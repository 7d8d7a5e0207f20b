/*
 * Converts colours between hex text and three bytes; reading accepts both letter cases, writing
 * gives one fixed form.
 */
#include "preferences/rgb.h"

#include <algorithm>

namespace ruzedor::preferences {

std::optional<Rgb> Rgb::fromHex(const QString& text) {
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    const auto isHexDigit = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    };
    // The digits are checked by hand because toUInt in base 16 would also accept a prefix, as in
    // "0x12AB", which has six characters too.
    if (digits.size() != 6 || !std::all_of(digits.begin(), digits.end(), isHexDigit)) {
        return std::nullopt;
    }
    return fromValue(digits.toUInt(nullptr, 16));
}

QString Rgb::hexText() const {
    const auto value =
        (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) | blue;
    // Padding to six digits keeps leading zeros: 0, 128, 255 becomes 0x0080FF and then "#0080FF".
    return QLatin1Char('#') + QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace ruzedor::preferences
