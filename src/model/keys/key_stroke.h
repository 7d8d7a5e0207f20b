#pragma once

#include "model/keys/hid_key.h"

#include <cstdint>
#include <optional>
#include <QString>

namespace ruzedor::model {

// The key parameter of key-carrying behaviors: a HID usage and the eight modifier bits.
struct KeyStroke {
    std::uint32_t key = 0; // usage page in bits 16-23, usage id in bits 0-15
    std::uint8_t mods = 0; // bit 0 Left Ctrl ... bit 7 Right Gui

    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;

    // The 32-bit wire form: usage with the modifiers in bits 24-31.
    std::uint32_t encodedValue() const { return key | (static_cast<std::uint32_t>(mods) << 24); }

    // "key:458756, mods:0x2"
    QString toString() const;
};

// Modifier bit masks, lowest first.
namespace modifier {
inline constexpr std::uint8_t leftCtrl = 0x01;
inline constexpr std::uint8_t leftShift = 0x02;
inline constexpr std::uint8_t leftAlt = 0x04;
inline constexpr std::uint8_t leftGui = 0x08;
inline constexpr std::uint8_t rightCtrl = 0x10;
inline constexpr std::uint8_t rightShift = 0x20;
inline constexpr std::uint8_t rightAlt = 0x40;
inline constexpr std::uint8_t rightGui = 0x80;
} // namespace modifier

// The usage part of a key value (the modifier bits cleared).
constexpr std::uint32_t usageOf(std::uint32_t keyValue) {
    return keyValue & 0x00FFFFFFu;
}

// Names of the set modifier bits, lowest first, joined with " + "; empty for no modifiers.
QString modifierText(std::uint8_t mods);

// A key written with its modifiers: "Left Shift + A", or "Invalid key code" without an entry.
QString keyText(const KeyStroke& key, const std::optional<HidKey>& entry);

} // namespace ruzedor::model
