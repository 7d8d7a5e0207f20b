// A key pressed on the computer's keyboard picks the key code of the same physical key, whatever
// layout the host uses; the Qt key stands in only when the scan code is missing or unknown.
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
        // Without a scan code (or one the table does not know) the Qt key decides.
        {"no scan code: B", {0, Qt::Key_B, {}}, {0x070005, 0}},
        {"no scan code: ?", {0, Qt::Key_Question, Qt::ShiftModifier}, {0x070038, modifier::leftShift}},
        {"no scan code: Escape", {0, Qt::Key_Escape, {}}, {0x070029, 0}},
        {"unknown scan code: F5", {xkb(600), Qt::Key_F5, {}}, {0x07003E, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<KeyStroke> picked = keyStrokeFromHostPress(c.press);
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(picked->key, c.expected.key);
        EXPECT_EQ(static_cast<int>(picked->mods), static_cast<int>(c.expected.mods));
    }
}

TEST(HostKeyPress, KeysWithoutAUsagePickNothing) {
    EXPECT_FALSE(keyStrokeFromHostPress({0, Qt::Key_unknown, {}}).has_value());
    EXPECT_FALSE(keyStrokeFromHostPress({xkb(600), Qt::Key_LaunchMail, {}}).has_value());
    EXPECT_FALSE(hidUsageFromEvdevCode(0).has_value());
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
