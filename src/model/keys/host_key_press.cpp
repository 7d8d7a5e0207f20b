#include "model/keys/host_key_press.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace ruzedor::model {

namespace {

constexpr std::uint32_t keyboardPage = 0x070000;
constexpr std::uint32_t consumerPage = 0x0C0000;
// X11 and Wayland number keys as XKB does: the kernel's code plus 8.
constexpr std::uint32_t xkbKeycodeOffset = 8;

// Linux input event codes (linux/input-event-codes.h) and the HID usages they stand for; only
// usages the key tables know, so a press never picks a key the pickers cannot show.
const std::unordered_map<std::uint32_t, std::uint32_t>& evdevToHid() {
    static const std::unordered_map<std::uint32_t, std::uint32_t> table = [] {
        std::unordered_map<std::uint32_t, std::uint32_t> map;
        auto keyboard = [&map](std::uint32_t evdev, std::uint32_t usage) {
            map[evdev] = keyboardPage | usage;
        };
        auto consumer = [&map](std::uint32_t evdev, std::uint32_t usage) {
            map[evdev] = consumerPage | usage;
        };
        keyboard(1, 0x29); // Escape
        for (std::uint32_t digit = 0; digit < 9; ++digit) {
            keyboard(2 + digit, 0x1E + digit); // 1 … 9
        }
        keyboard(11, 0x27); // 0
        keyboard(12, 0x2D); // -
        keyboard(13, 0x2E); // =
        keyboard(14, 0x2A); // Backspace
        keyboard(15, 0x2B); // Tab
        // The letter rows, in the order of their codes.
        const std::array<std::pair<std::uint32_t, const char*>, 3> letterRows{{
            {16, "QWERTYUIOP"},
            {30, "ASDFGHJKL"},
            {44, "ZXCVBNM"},
        }};
        for (const auto& [first, letters] : letterRows) {
            for (std::uint32_t i = 0; letters[i] != '\0'; ++i) {
                keyboard(first + i, 0x04 + static_cast<std::uint32_t>(letters[i] - 'A'));
            }
        }
        keyboard(26, 0x2F); // [
        keyboard(27, 0x30); // ]
        keyboard(28, 0x28); // Enter
        keyboard(29, 0xE0); // Left Ctrl
        keyboard(39, 0x33); // ;
        keyboard(40, 0x34); // '
        keyboard(41, 0x35); // ` (半角/全角 on Japanese keyboards)
        keyboard(42, 0xE1); // Left Shift
        keyboard(43, 0x31); // backslash
        keyboard(51, 0x36); // ,
        keyboard(52, 0x37); // .
        keyboard(53, 0x38); // /
        keyboard(54, 0xE5); // Right Shift
        keyboard(55, 0x55); // Keypad *
        keyboard(56, 0xE2); // Left Alt
        keyboard(57, 0x2C); // Space
        keyboard(58, 0x39); // Caps Lock
        for (std::uint32_t f = 0; f < 10; ++f) {
            keyboard(59 + f, 0x3A + f); // F1 … F10
        }
        keyboard(69, 0x53); // Num Lock
        keyboard(70, 0x47); // Scroll Lock
        const std::array<std::pair<std::uint32_t, std::uint32_t>, 13> keypad{{
            {71, 0x5F},
            {72, 0x60},
            {73, 0x61},
            {74, 0x56},
            {75, 0x5C},
            {76, 0x5D},
            {77, 0x5E},
            {78, 0x57},
            {79, 0x59},
            {80, 0x5A},
            {81, 0x5B},
            {82, 0x62},
            {83, 0x63},
        }};
        for (const auto& [evdev, usage] : keypad) {
            keyboard(evdev, usage); // Keypad 7 8 9 - 4 5 6 + 1 2 3 0 .
        }
        // xkb's level-three key (<LVL3>, no key of the kernel's own): X11 tools press it for AltGr.
        keyboard(84, 0xE6);  // Right Alt
        keyboard(85, 0x94);  // 半角/全角 (Language 5)
        keyboard(86, 0x64);  // Non-US \ and |, the ISO key beside Left Shift
        keyboard(87, 0x44);  // F11
        keyboard(88, 0x45);  // F12
        keyboard(89, 0x87);  // ろ (International 1)
        keyboard(90, 0x92);  // カタカナ (Language 3)
        keyboard(91, 0x93);  // ひらがな (Language 4)
        keyboard(92, 0x8A);  // 変換 (International 4)
        keyboard(93, 0x88);  // カタカナ/ひらがな (International 2)
        keyboard(94, 0x8B);  // 無変換 (International 5)
        keyboard(96, 0x58);  // Keypad Enter
        keyboard(97, 0xE4);  // Right Ctrl
        keyboard(98, 0x54);  // Keypad /
        keyboard(99, 0x46);  // Print Screen
        keyboard(100, 0xE6); // Right Alt
        keyboard(102, 0x4A); // Home
        keyboard(103, 0x52); // Up
        keyboard(104, 0x4B); // Page Up
        keyboard(105, 0x50); // Left
        keyboard(106, 0x4F); // Right
        keyboard(107, 0x4D); // End
        keyboard(108, 0x51); // Down
        keyboard(109, 0x4E); // Page Down
        keyboard(110, 0x49); // Insert
        keyboard(111, 0x4C); // Delete
        consumer(113, 0xE2); // Mute
        consumer(114, 0xEA); // Volume Down
        consumer(115, 0xE9); // Volume Up
        keyboard(119, 0x48); // Pause
        keyboard(122, 0x90); // 한/영 (Language 1)
        keyboard(123, 0x91); // 한자 (Language 2)
        keyboard(124, 0x89); // ¥ (International 3)
        keyboard(125, 0xE3); // Left Gui
        keyboard(126, 0xE7); // Right Gui
        keyboard(127, 0x65); // Application (Compose)
        consumer(163, 0xB5); // Next Track
        consumer(164, 0xCD); // Play/Pause
        consumer(165, 0xB6); // Previous Track
        for (std::uint32_t f = 0; f < 12; ++f) {
            keyboard(183 + f, 0x68 + f); // F13 … F24
        }
        consumer(224, 0x70); // Brightness Down
        consumer(225, 0x6F); // Brightness Up
        return map;
    }();
    return table;
}

// For presses without a scan code: the Qt keys that name the same physical key on every layout.
// Characters (letters, digits, punctuation) are left out, as the key that types one depends on
// the layout and a lookup would pick another physical key.
const std::unordered_map<int, std::uint32_t>& qtKeyToHid() {
    static const std::unordered_map<int, std::uint32_t> table = [] {
        std::unordered_map<int, std::uint32_t> map;
        auto keyboard = [&map](int qtKey, std::uint32_t usage) { map[qtKey] = keyboardPage | usage; };
        for (int f = 0; f < 12; ++f) {
            keyboard(Qt::Key_F1 + f, 0x3A + static_cast<std::uint32_t>(f));
        }
        for (int f = 0; f < 12; ++f) {
            keyboard(Qt::Key_F13 + f, 0x68 + static_cast<std::uint32_t>(f));
        }
        const std::array<std::pair<int, std::uint32_t>, 32> keys{{
            {Qt::Key_Return, 0x28},
            {Qt::Key_Enter, 0x58},
            {Qt::Key_Escape, 0x29},
            {Qt::Key_Backspace, 0x2A},
            {Qt::Key_Tab, 0x2B},
            {Qt::Key_Backtab, 0x2B},
            {Qt::Key_Space, 0x2C},
            {Qt::Key_CapsLock, 0x39},
            {Qt::Key_Print, 0x46},
            {Qt::Key_ScrollLock, 0x47},
            {Qt::Key_Pause, 0x48},
            {Qt::Key_Insert, 0x49},
            {Qt::Key_Home, 0x4A},
            {Qt::Key_PageUp, 0x4B},
            {Qt::Key_Delete, 0x4C},
            {Qt::Key_End, 0x4D},
            {Qt::Key_PageDown, 0x4E},
            {Qt::Key_Right, 0x4F},
            {Qt::Key_Left, 0x50},
            {Qt::Key_Down, 0x51},
            {Qt::Key_Up, 0x52},
            {Qt::Key_NumLock, 0x53},
            {Qt::Key_Menu, 0x65},
            {Qt::Key_Control, 0xE0},
            {Qt::Key_Shift, 0xE1},
            {Qt::Key_Alt, 0xE2},
            {Qt::Key_Meta, 0xE3},
            {Qt::Key_AltGr, 0xE6},
            {Qt::Key_Henkan, 0x8A},
            {Qt::Key_Muhenkan, 0x8B},
            {Qt::Key_Hiragana_Katakana, 0x88},
            {Qt::Key_Zenkaku_Hankaku, 0x94},
        }};
        for (const auto& [qtKey, usage] : keys) {
            keyboard(qtKey, usage);
        }
        return map;
    }();
    return table;
}

// Qt reports which kinds of modifier are held, not which side: a modifier key seen held names its
// side, else the kind counts as the left one. AltGr (the group switch on X11) is Right Alt.
std::uint8_t modifierBits(Qt::KeyboardModifiers modifiers, std::uint8_t heldKeys) {
    constexpr std::array<std::pair<Qt::KeyboardModifier, std::uint8_t>, 4> kinds{{
        {Qt::ControlModifier, modifier::leftCtrl},
        {Qt::ShiftModifier, modifier::leftShift},
        {Qt::AltModifier, modifier::leftAlt},
        {Qt::MetaModifier, modifier::leftGui},
    }};
    std::uint8_t bits = 0;
    for (const auto& [kind, left] : kinds) {
        const auto sides = static_cast<std::uint8_t>(heldKeys & (left | (left << 4)));
        if (sides != 0) {
            bits |= sides;
        } else if (modifiers.testFlag(kind)) {
            bits |= left;
        }
    }
    if (modifiers.testFlag(Qt::GroupSwitchModifier)) {
        bits |= modifier::rightAlt;
    }
    return bits;
}

} // namespace

std::uint8_t modifierBitOfUsage(std::uint32_t usage) {
    if (usage < (keyboardPage | 0xE0) || usage > (keyboardPage | 0xE7)) {
        return 0;
    }
    return static_cast<std::uint8_t>(1u << (usage - (keyboardPage | 0xE0)));
}

std::optional<std::uint32_t> hidUsageFromEvdevCode(std::uint32_t evdevCode) {
    const auto found = evdevToHid().find(evdevCode);
    return found == evdevToHid().end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::uint32_t> evdevCodeFromHidUsage(std::uint32_t usage) {
    static const std::unordered_map<std::uint32_t, std::uint32_t> table = [] {
        std::unordered_map<std::uint32_t, std::uint32_t> map;
        for (const auto& [evdev, hid] : evdevToHid()) {
            map[hid] = evdev;
        }
        map[keyboardPage | 0x32] = 43;
        map[keyboardPage | 0xE6] = 100; // the Right Alt key itself, not xkb's level-three key
        return map;
    }();
    const auto found = table.find(usage);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::uint32_t> hidUsageFromQtKey(int qtKey) {
    const auto found = qtKeyToHid().find(qtKey);
    return found == qtKeyToHid().end() ? std::nullopt : std::optional(found->second);
}

std::optional<KeyStroke> keyStrokeFromHostPress(const HostKeyPress& press) {
    std::optional<std::uint32_t> usage;
    if (press.nativeScanCode == 0) {
        usage = hidUsageFromQtKey(press.qtKey);
    } else if (press.nativeScanCode > xkbKeycodeOffset) {
        // The scan code alone: the Qt key of an unknown one is a character of the host's layout
        // and would name another physical key.
        usage = hidUsageFromEvdevCode(press.nativeScanCode - xkbKeycodeOffset);
    }
    if (!usage) {
        return std::nullopt;
    }
    std::uint8_t mods = modifierBits(press.modifiers, press.heldModifierKeys);
    if (const std::uint8_t own = modifierBitOfUsage(*usage); own != 0) {
        // A modifier pressed alone: the key itself. Its own bit, left or right, is not a held modifier.
        const std::uint8_t sameKind = static_cast<std::uint8_t>(own | (own << 4) | (own >> 4));
        mods = static_cast<std::uint8_t>(mods & ~sameKind);
    }
    return KeyStroke{*usage, mods};
}

} // namespace ruzedor::model
