#pragma once

#include "model/keys/key_stroke.h"

#include <cstdint>
#include <optional>
#include <Qt>

namespace ruzedor::model {

// A key pressed on the computer's own keyboard, as the windowing system reports it.
struct HostKeyPress {
    std::uint32_t nativeScanCode = 0; // XKB keycode on X11 and Wayland (evdev code + 8); 0 when unknown
    int qtKey = 0;                    // Qt::Key, for presses without a scan code
    Qt::KeyboardModifiers modifiers;
    // The modifier bits of the modifier keys seen pressed and not yet released: they tell the side,
    // and AltGr, which Wayland does not report as a modifier.
    std::uint8_t heldModifierKeys = 0;
};

// The modifier bit a modifier key's usage stands for (Left Ctrl … Right Gui); 0 for any other key.
std::uint8_t modifierBitOfUsage(std::uint32_t usage);

// The HID keyboard usage (page in bits 16-23) of a Linux input event code (KEY_*), or nothing for
// a code without one.
std::optional<std::uint32_t> hidUsageFromEvdevCode(std::uint32_t evdevCode);

// The Linux input event code a HID usage arrives as: the reverse of hidUsageFromEvdevCode, plus
// Non-US # (0x070032), which the kernel reports as the backslash key. Nothing for other usages.
std::optional<std::uint32_t> evdevCodeFromHidUsage(std::uint32_t usage);

// The HID usage of a Qt key code, for presses that come without a scan code: only keys that are
// the same physical key on every layout (Enter, F5, Left, Shift …); nothing for characters.
std::optional<std::uint32_t> hidUsageFromQtKey(int qtKey);

// The key code a press stands for: the physical key from its scan code, so the result does not
// depend on the host's layout; a scan code the tables do not know gives nothing. Only a press
// without a scan code is read from its Qt key. Held modifiers become modifier bits: the side of a
// modifier key seen held, else the left one; AltGr is Right Alt. A modifier pressed alone is that
// modifier's key, without its own bit. Nothing for a key that has no HID usage.
std::optional<KeyStroke> keyStrokeFromHostPress(const HostKeyPress& press);

} // namespace ruzedor::model
