// A key pressed on the computer's keyboard picks the key code of the same physical key, whatever
// layout the host uses; the Qt key stands in only when there is no scan code, and only for keys
// that are no characters. Held modifiers keep their side, and AltGr is Right Alt.
#include "model/keys/hid_key_table.h"
#include "model/keys/host_key_press.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

constexpr std::uint32_t xkb(std::uint32_t evdevCode) {
    return evdevCode + 8;
}

TEST(HostKeyPress, ScanCodesPickThePhysicalKey) {
    const struct {
        const char* what;
        HostKeyPress press;
        KeyStroke expected;
    } cases[] = {
        {"A", {xkb(30), Qt::Key_A, {}}, {0x070004, 0}},
        // An AZERTY host reports Q for the key in A's place: the physical key wins.
        {"A's key on AZERTY", {xkb(30), Qt::Key_Q, {}}, {0x070004, 0}},
        {"1", {xkb(2), Qt::Key_1, {}}, {0x07001E, 0}},
        {"0", {xkb(11), Qt::Key_0, {}}, {0x070027, 0}},
        {"M", {xkb(50), Qt::Key_M, {}}, {0x070010, 0}},
        {"F1", {xkb(59), Qt::Key_F1, {}}, {0x07003A, 0}},
        {"F12", {xkb(88), Qt::Key_F12, {}}, {0x070045, 0}},
        {"F24", {xkb(194), Qt::Key_F24, {}}, {0x070073, 0}},
        {"Enter", {xkb(28), Qt::Key_Return, {}}, {0x070028, 0}},
        {"Keypad Enter", {xkb(96), Qt::Key_Enter, Qt::KeypadModifier}, {0x070058, 0}},
        {"Keypad 7", {xkb(71), Qt::Key_Home, Qt::KeypadModifier}, {0x07005F, 0}},
        {"Keypad .", {xkb(83), Qt::Key_Delete, Qt::KeypadModifier}, {0x070063, 0}},
        {"Page Down", {xkb(109), Qt::Key_PageDown, {}}, {0x07004E, 0}},
        {"Left arrow", {xkb(105), Qt::Key_Left, {}}, {0x070050, 0}},
        {"ろ", {xkb(89), Qt::Key_Backslash, {}}, {0x070087, 0}},
        {"¥", {xkb(124), Qt::Key_yen, {}}, {0x070089, 0}},
        {"変換", {xkb(92), Qt::Key_Henkan, {}}, {0x07008A, 0}},
        {"無変換", {xkb(94), Qt::Key_Muhenkan, {}}, {0x07008B, 0}},
        {"カタカナ/ひらがな", {xkb(93), Qt::Key_Hiragana_Katakana, {}}, {0x070088, 0}},
        {"Mute", {xkb(113), Qt::Key_VolumeMute, {}}, {0x0C00E2, 0}},
        {"Ctrl+C", {xkb(46), Qt::Key_C, Qt::ControlModifier}, {0x070006, modifier::leftCtrl}},
        {"Shift+1 gives 1 with Shift",
         {xkb(2), Qt::Key_Exclam, Qt::ShiftModifier},
         {0x07001E, modifier::leftShift}},
        {"Ctrl+Alt+Gui+Shift+Z",
         {xkb(44), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier},
         {0x07001D, 0x0F}},
        // Modifiers pressed alone are their own key; X11 reports the pressed one as held.
        {"Left Shift alone", {xkb(42), Qt::Key_Shift, Qt::ShiftModifier}, {0x0700E1, 0}},
        {"Right Ctrl alone", {xkb(97), Qt::Key_Control, Qt::ControlModifier}, {0x0700E4, 0}},
        {"Right Alt with Ctrl held",
         {xkb(100), Qt::Key_Alt, Qt::AltModifier | Qt::ControlModifier},
         {0x0700E6, modifier::leftCtrl}},
        {"Left Gui alone", {xkb(125), Qt::Key_Meta, Qt::MetaModifier}, {0x0700E3, 0}},
        // The ISO keys: German types < on the key beside Left Shift, # on the one beside Enter
        // (the kernel reports that one as the backslash key).
        {"ISO key beside Left Shift", {xkb(86), Qt::Key_Less, {}}, {0x070064, 0}},
        {"ISO key beside Left Shift with Shift",
         {xkb(86), Qt::Key_Greater, Qt::ShiftModifier},
         {0x070064, modifier::leftShift}},
        {"key beside Enter", {xkb(43), Qt::Key_NumberSign, {}}, {0x070031, 0}},
        // AltGr: X11 reports it as the group switch, with the character of the third level.
        {"AltGr+Q on German", {xkb(16), Qt::Key_At, Qt::GroupSwitchModifier}, {0x070014, modifier::rightAlt}},
        {"AltGr+Shift+Q",
         {xkb(16), Qt::Key_At, Qt::GroupSwitchModifier | Qt::ShiftModifier},
         {0x070014, modifier::rightAlt | modifier::leftShift}},
        {"AltGr alone", {xkb(100), Qt::Key_AltGr, Qt::GroupSwitchModifier}, {0x0700E6, 0}},
        {"xkb's level-three key alone", {92, Qt::Key_AltGr, {}}, {0x0700E6, 0}},
        // Modifier keys seen held name their side; Wayland does not report AltGr as a modifier.
        {"Right Ctrl held",
         {xkb(46), Qt::Key_C, Qt::ControlModifier, modifier::rightCtrl},
         {0x070006, modifier::rightCtrl}},
        {"AltGr held on Wayland",
         {xkb(16), Qt::Key_At, {}, modifier::rightAlt},
         {0x070014, modifier::rightAlt}},
        {"Right Shift held, Ctrl not seen",
         {xkb(44), Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier, modifier::rightShift},
         {0x07001D, modifier::rightShift | modifier::leftCtrl}},
        {"Right Alt alone while held",
         {xkb(100), Qt::Key_Alt, Qt::AltModifier, modifier::rightAlt},
         {0x0700E6, 0}},
        // A dead key is the physical key it sits on.
        {"dead circumflex on German", {xkb(41), Qt::Key_Dead_Circumflex, {}}, {0x070035, 0}},
        // Without a scan code the Qt key decides, for keys that are no characters.
        {"no scan code: Escape", {0, Qt::Key_Escape, {}}, {0x070029, 0}},
        {"no scan code: F5 with Ctrl", {0, Qt::Key_F5, Qt::ControlModifier}, {0x07003E, modifier::leftCtrl}},
        {"no scan code: AltGr", {0, Qt::Key_AltGr, {}}, {0x0700E6, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<KeyStroke> picked = keyStrokeFromHostPress(c.press);
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(picked->key, c.expected.key);
        EXPECT_EQ(static_cast<int>(picked->mods), static_cast<int>(c.expected.mods));
    }
}

// A key the tables do not know is no key; its Qt key names a character of the host's layout,
// which would pick another physical key.
TEST(HostKeyPress, UnknownKeysPickNothing) {
    const struct {
        const char* what;
        HostKeyPress press;
    } cases[] = {
        {"no scan code, no Qt key", {0, Qt::Key_unknown, {}}},
        {"unknown scan code", {xkb(600), Qt::Key_LaunchMail, {}}},
        {"unknown scan code of a known Qt key", {xkb(600), Qt::Key_F5, {}}},
        {"unknown scan code typing <", {xkb(195), Qt::Key_Less, {}}},
        {"no scan code: letter", {0, Qt::Key_B, {}}},
        {"no scan code: shifted symbol", {0, Qt::Key_Question, Qt::ShiftModifier}},
        {"no scan code: dead key", {0, Qt::Key_Dead_Circumflex, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keyStrokeFromHostPress(c.press), std::nullopt);
    }
    EXPECT_FALSE(hidUsageFromEvdevCode(0).has_value());
}

// The legends and typed characters of a key come from the scan code it is reported as.
TEST(HostKeyPress, UsagesArriveAsTheKernelReportsThem) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0x070064, 86}, {0x070031, 43}, {0x070032, 43}, {0x0700E6, 100}, {0x070004, 30},
    };
    for (const auto& [usage, evdev] : cases) {
        SCOPED_TRACE(usage);
        EXPECT_EQ(evdevCodeFromHidUsage(usage), evdev);
    }
}

// Every key the mapping can pick is one the key code pickers offer.
TEST(HostKeyPress, EveryPickedUsageIsAKnownKey) {
    for (std::uint32_t evdev = 0; evdev < 256; ++evdev) {
        if (const auto usage = hidUsageFromEvdevCode(evdev)) {
            SCOPED_TRACE(evdev);
            EXPECT_TRUE(baseKeyTable().contains(*usage));
        }
    }
}

} // namespace
} // namespace ruzedor::model
