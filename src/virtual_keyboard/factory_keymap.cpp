/*
 * Builds the default keymap from plain data. Small helpers pack a behavior kind and its parameters
 * into a BehaviorRaw, named constants give each binding a short word, and two grids use these
 * words to draw the layers as they lie on the matrix. factoryKeymap flattens the grids row by row,
 * fills the further layers with transparent keys and adds the macros. The parts are tied together
 * by index: FN points to layer 1, and MAC0 and MAC1 point to macros 0 and 1.
 */
#include "virtual_keyboard/factory_keymap.h"

#include "virtual_keyboard/keyboard_dimensions.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ruzedor::vk {

namespace {

using model::BehaviorRaw;

// Behavior kind ids and sub-command ids as the firmware stores them.
constexpr std::uint8_t bluetoothId = 2;
constexpr std::uint8_t capsWordId = 3;
constexpr std::uint8_t keyPressId = 6;
constexpr std::uint8_t macroId = 10;
constexpr std::uint8_t momentaryLayerId = 12;
constexpr std::uint8_t outputsId = 15;
constexpr std::uint8_t transparentId = 23;

// The Bluetooth and output commands both count from 0, so a number has a meaning only together
// with its kind id.
constexpr std::uint32_t btClear = 0;
constexpr std::uint32_t btNext = 1;
constexpr std::uint32_t btPrev = 2;
constexpr std::uint32_t btSelect = 3;
constexpr std::uint32_t outToggle = 0;
constexpr std::uint32_t outUsb = 1;
constexpr std::uint32_t outBle = 2;

// A bit of the modifier byte that kp packs, not a key; the Ctrl key itself is LCTL with usage
// 0xE0.
constexpr std::uint8_t leftCtrl = 0x01;

// Packs the modifiers into the top byte above the usage page and usage: kp(0x070004, 0x01) stores
// 0x01070004. The usage must fit in 24 bits or it would run into the modifiers. Widening mods
// before the shift keeps a high bit from overflowing a signed int.
constexpr BehaviorRaw kp(std::uint32_t usage, std::uint8_t mods = 0) {
    return BehaviorRaw{keyPressId, 0, usage | (std::uint32_t{mods} << 24), 0};
}
// Puts the usage on the keyboard page, 0x07: key(0x04) stores 0x070004.
constexpr BehaviorRaw key(std::uint16_t keyboardUsage) {
    return kp(0x070000u | keyboardUsage);
}
// The same on the consumer page, 0x0C: consumer(0xE9) stores 0x0C00E9.
constexpr BehaviorRaw consumer(std::uint16_t consumerUsage) {
    return kp(0x0C0000u | consumerUsage);
}
// The profile counts only for btSelect here; the other commands leave it 0. Selecting profile 3
// gives the parameters 3 and 3, the command and then the profile.
constexpr BehaviorRaw bt(std::uint32_t command, std::uint32_t profile = 0) {
    return BehaviorRaw{bluetoothId, 0, command, profile};
}
constexpr BehaviorRaw out(std::uint32_t command) {
    return BehaviorRaw{outputsId, 0, command, 0};
}
constexpr BehaviorRaw mo(std::uint32_t layer) {
    return BehaviorRaw{momentaryLayerId, 0, layer, 0};
}
constexpr BehaviorRaw macro(std::uint32_t index) {
    return BehaviorRaw{macroId, 0, index, 0};
}

// Grid vocabulary: xx is a matrix position without a key, TRNS a transparent key, CAPW caps word,
// FN the function layer while held.
constexpr BehaviorRaw xx{};
// Differs from xx by its kind id, which lets transparentLayer tell a key from a gap.
constexpr BehaviorRaw TRNS{transparentId, 0, 0, 0};
constexpr BehaviorRaw CAPW{capsWordId, 0, 0, 0};
// The 1 is the index under which factoryKeymap stores functionLayer; both must change together.
constexpr BehaviorRaw FN = mo(1);

// clang-format off
// Keyboard page usages.
constexpr BehaviorRaw A = key(0x04), B = key(0x05), C = key(0x06), D = key(0x07), E = key(0x08),
                      F = key(0x09), G = key(0x0A), H = key(0x0B), I = key(0x0C), J = key(0x0D),
                      K = key(0x0E), L = key(0x0F), M = key(0x10), N = key(0x11), O = key(0x12),
                      P = key(0x13), Q = key(0x14), R = key(0x15), S = key(0x16), T = key(0x17),
                      U = key(0x18), V = key(0x19), W = key(0x1A), X = key(0x1B), Y = key(0x1C),
                      Z = key(0x1D);
// Usages run from 1 to 9 with 0 last, as on the number row, so N0 is 0x27 and not 0x1D.
constexpr BehaviorRaw N1 = key(0x1E), N2 = key(0x1F), N3 = key(0x20), N4 = key(0x21), N5 = key(0x22),
                      N6 = key(0x23), N7 = key(0x24), N8 = key(0x25), N9 = key(0x26), N0 = key(0x27);
// The run leaves out 0x31; NUHS is 0x32, so the codes after RBRC cannot be had by counting on.
constexpr BehaviorRaw ENT = key(0x28), ESC = key(0x29), BSPC = key(0x2A), TAB = key(0x2B), SPC = key(0x2C),
                      MINS = key(0x2D), EQL = key(0x2E), LBRC = key(0x2F), RBRC = key(0x30), NUHS = key(0x32),
                      SCLN = key(0x33), QUOT = key(0x34), GRV = key(0x35), COMM = key(0x36), DOT = key(0x37),
                      SLSH = key(0x38), CAPS = key(0x39);
constexpr BehaviorRaw F1 = key(0x3A), F2 = key(0x3B), F3 = key(0x3C), F4 = key(0x3D), F5 = key(0x3E),
                      F6 = key(0x3F), F7 = key(0x40), F8 = key(0x41), F9 = key(0x42), F10 = key(0x43),
                      F11 = key(0x44), F12 = key(0x45);
constexpr BehaviorRaw INS = key(0x49), HOME = key(0x4A), PGUP = key(0x4B), DEL = key(0x4C), END = key(0x4D),
                      PGDN = key(0x4E), RGHT = key(0x4F), LEFT = key(0x50), DOWN = key(0x51), UP = key(0x52);
// JIS keys: ろ (International 1), ¥ (International 3), 変換 (International 4), 無変換 (International 5).
constexpr BehaviorRaw INT1 = key(0x87), INT3 = key(0x89), INT4 = key(0x8A), INT5 = key(0x8B);
constexpr BehaviorRaw LCTL = key(0xE0), LSFT = key(0xE1), LALT = key(0xE2), LGUI = key(0xE3),
                      RCTL = key(0xE4), RSFT = key(0xE5), RALT = key(0xE6);

// Consumer page usages.
constexpr BehaviorRaw BRIU = consumer(0x6F), BRID = consumer(0x70), MNXT = consumer(0xB5),
                      MPRV = consumer(0xB6), MPLY = consumer(0xCD), MUTE = consumer(0xE2),
                      VOLU = consumer(0xE9), VOLD = consumer(0xEA);

// Function layer commands.
constexpr BehaviorRaw BT0 = bt(btSelect, 0), BT1 = bt(btSelect, 1), BT2 = bt(btSelect, 2),
                      BT3 = bt(btSelect, 3), BT4 = bt(btSelect, 4), BTPRV = bt(btPrev), BTNXT = bt(btNext),
                      BTCLR = bt(btClear);
constexpr BehaviorRaw USB = out(outUsb), BLE = out(outBle), OUTTG = out(outToggle);
// These are slots in the macro map, so reordering the macros in factoryKeymap changes what the two
// keys play.
constexpr BehaviorRaw MAC0 = macro(0), MAC1 = macro(1);

using Row = std::array<BehaviorRaw, matrixCols>;
using LayerGrid = std::array<Row, matrixRows>;

// Columns 0-6 are the left unit, 9-17 the right unit; 7 and 8 are never wired. The L-shaped Enter
// sits at 3,16 and the arrow cluster at 4,16 and 5,14-5,16.
constexpr LayerGrid typingLayer{{
    {ESC,  F1,   F2,   F3, F4,   xx,  xx, xx, xx, F5,  F6,   F7,   F8,  F9,   F10,  F11,  F12,  xx},
    {GRV,  N1,   N2,   N3, N4,   N5,  N6, xx, xx, N7,  N8,   N9,   N0,  MINS, EQL,  INT3, BSPC, DEL},
    {TAB,  Q,    W,    E,  R,    T,   xx, xx, xx, Y,   U,    I,    O,   P,    LBRC, RBRC, PGUP, xx},
    {CAPS, A,    S,    D,  F,    G,   xx, xx, xx, H,   J,    K,    L,   SCLN, QUOT, NUHS, ENT,  PGDN},
    {LSFT, Z,    X,    C,  V,    B,   xx, xx, xx, N,   M,    COMM, DOT, SLSH, INT1, RSFT, UP,   xx},
    {LCTL, LGUI, LALT, FN, INT5, SPC, xx, xx, xx, SPC, INT4, RALT, FN,  RCTL, LEFT, DOWN, RGHT, xx},
}};

// Held with either FN key. Bluetooth profiles 0-4 on Q-T, previous/next/clear profile on A-D,
// USB/BLE/toggle output on Z-C, vi-style arrows on H-L, the two macros on N and M.
constexpr LayerGrid functionLayer{{
    {TRNS, BRID,  BRIU,  TRNS,  TRNS, xx,   xx, xx, xx, MPRV, MPLY, MNXT, TRNS, MUTE, VOLD, VOLU, TRNS, xx},
    {TRNS, F1,    F2,    F3,    F4,   F5,   F6, xx, xx, F7,   F8,   F9,   F10,  F11,  F12,  TRNS, DEL,  INS},
    {TRNS, BT0,   BT1,   BT2,   BT3,  BT4,  xx, xx, xx, TRNS, TRNS, TRNS, TRNS, TRNS, TRNS, TRNS, HOME, xx},
    {CAPW, BTPRV, BTNXT, BTCLR, TRNS, TRNS, xx, xx, xx, LEFT, DOWN, UP,   RGHT, TRNS, TRNS, TRNS, TRNS, END},
    {TRNS, USB,   BLE,   OUTTG, TRNS, TRNS, xx, xx, xx, MAC0, MAC1, TRNS, TRNS, TRNS, TRNS, TRNS, PGUP, xx},
    {TRNS, TRNS,  TRNS,  TRNS,  TRNS, TRNS, xx, xx, xx, TRNS, TRNS, TRNS, TRNS, TRNS, HOME, PGDN, END,  xx},
}};
// clang-format on

std::vector<BehaviorRaw> flatten(const LayerGrid& grid) {
    // The binding of a position lands at row * matrixCols + column. With 18 columns, ENT at 3,16
    // becomes element 3 * 18 + 16 = 70. Gaps are copied too, since dropping them would shift every
    // later key.
    std::vector<BehaviorRaw> bindings;
    bindings.reserve(keymapLength);
    for (const Row& row : grid) {
        bindings.insert(bindings.end(), row.begin(), row.end());
    }
    return bindings;
}

// Transparent on every key of the typing layer, undefined where there is no key.
std::vector<BehaviorRaw> transparentLayer() {
    // Starting from the typing layer keeps the gaps in one place: position 0,0 turns from ESC into
    // TRNS, while 0,5 stays xx. The FN keys become transparent as well.
    std::vector<BehaviorRaw> bindings = flatten(typingLayer);
    for (BehaviorRaw& binding : bindings) {
        if (binding != xx) {
            binding = TRNS;
        }
    }
    return bindings;
}

model::MacroInfo macroOf(std::vector<BehaviorRaw> steps) {
    model::MacroInfo info;
    // Taken before the move, after which the size of steps can no longer be relied on. Five steps
    // give 5, an empty list 0.
    info.config.bindingsCount = static_cast<int>(steps.size());
    info.bindings = std::move(steps);
    return info;
}

} // namespace

model::Keymap factoryKeymap() {
    model::Keymap keymap;
    keymap.layerMap[0] = flatten(typingLayer);
    keymap.layerMap[1] = flatten(functionLayer);
    // Layers 0 and 1 are set above, so the loop starts at 2 and leaves no index below layerCount
    // without bindings.
    for (int layer = 2; layer < layerCount; ++layer) {
        keymap.layerMap[layer] = transparentLayer();
    }
    // Types "hello"; selects everything and copies it.
    keymap.macroMap[0] = macroOf({H, E, L, L, O});
    // Calls kp directly because key takes no modifiers. The usages are those of A and C, each sent
    // with left Ctrl.
    keymap.macroMap[1] = macroOf({kp(0x070004, leftCtrl), kp(0x070006, leftCtrl)});
    // The remaining slots get an explicit empty macro with a count of 0, so each index below
    // macroCount has an entry.
    for (int macro = 2; macro < macroCount; ++macro) {
        keymap.macroMap[macro] = macroOf({});
    }
    return keymap;
}

} // namespace ruzedor::vk
