// The dictionary of known keys, US legends. Order matters: it is the order of every list built
// from the table.
#include "model/keys/hid_key_table_data.h"

namespace ruzedor::model::hid_key_data {

namespace {

// These codes combine the HID keyboard page 0x07 with the usage id, so 0x070004 is page 7, usage
// 4, the A key. Letters run without a gap from 0x04 to 0x1D. The digits follow in the order of the
// key row, with 0 after 9: 1 is 0x1E, 9 is 0x26 and 0 is 0x27. Digits carry their shifted US
// character as sublegend, while letters have none.
std::vector<HidKey> letterAndDigitEntries() {
    return {
        key(0x070004, "A", "a and A"),
        key(0x070005, "B", "b and B"),
        key(0x070006, "C", "c and C"),
        key(0x070007, "D", "d and D"),
        key(0x070008, "E", "e and E"),
        key(0x070009, "F", "f and F"),
        key(0x07000A, "G", "g and G"),
        key(0x07000B, "H", "h and H"),
        key(0x07000C, "I", "i and I"),
        key(0x07000D, "J", "j and J"),
        key(0x07000E, "K", "k and K"),
        key(0x07000F, "L", "l and L"),
        key(0x070010, "M", "m and M"),
        key(0x070011, "N", "n and N"),
        key(0x070012, "O", "o and O"),
        key(0x070013, "P", "p and P"),
        key(0x070014, "Q", "q and Q"),
        key(0x070015, "R", "r and R"),
        key(0x070016, "S", "s and S"),
        key(0x070017, "T", "t and T"),
        key(0x070018, "U", "u and U"),
        key(0x070019, "V", "v and V"),
        key(0x07001A, "W", "w and W"),
        key(0x07001B, "X", "x and X"),
        key(0x07001C, "Y", "y and Y"),
        key(0x07001D, "Z", "z and Z"),
        key(0x07001E, "1", "!", "1 and ! [Exclamation]"),
        key(0x07001F, "2", "@", "2 and @ [At Sign]"),
        key(0x070020, "3", "#", "3 and # [Hash / Pound]"),
        key(0x070021, "4", "$", "4 and $ [Dollar]"),
        key(0x070022, "5", "%", "5 and % [Percent]"),
        key(0x070023, "6", "^", "6 and ^ [Caret]"),
        key(0x070024, "7", "&", "7 and & [Ampersand]"),
        key(0x070025, "8", "*", "8 and * [Asterisk / Star]"),
        key(0x070026, "9", "(", "9 and ( [Left Parenthesis]"),
        key(0x070027, "0", ")", "0 and ) [Right Parenthesis]"),
    };
}

// The entry 0x02070033 is the semicolon's code 0x070033 with 0x02, the HID bit for Left Shift, in
// bits 24-31. It makes the colon a key of its own, so cutting a code down to its low 24 bits would
// merge the two. Legends do not identify a key here: 0x070031 and 0x070064 both show a backslash
// and a pipe, and only code and description tell them apart.
std::vector<HidKey> punctuationEntries() {
    return {
        key(0x07002E, "=", "+", "= [Equal] and + [Plus]"),
        key(0x07002D, "-", "_", "- [Minus] and _ [Underscore]"),
        key(0x070038, "/", "?", "/ [Slash] and ? [Question Mark]"),
        key(0x070031, "\\", "|", "\\ [Backslash] and | [Pipe]"),
        key(0x070033, ";", ":", "; [Semicolon] and : [Colon]"),
        key(0x02070033, ":", ": [Colon]"),
        key(0x070034, "'", "\"", "' [Apostrophe] and \" [Quote (Double)]"),
        key(0x070036, ",", "<", ", [Comma] and < [Less Than]"),
        key(0x070037, ".", ">", ". [Period] and > [Greater Than]"),
        key(0x07002F, "[", "{", "[ [Left Bracket] and { [Left Brace]"),
        key(0x070030, "]", "}", "] [Right Bracket] and } [Right Brace]"),
        key(0x070035, "`", "~", "` [Grave Accent] and ~ [Tilde]"),
        key(0x070032, "#", "~", "Non-US # [Hash / Pound] and ~ [Tilde]"),
        // The ISO key beside Left Shift; most ISO layouts put < and > on it.
        key(0x070064, "\\", "|", "Non-US \\ [Backslash] and | [Pipe] (102nd key, < > on ISO layouts)"),
    };
}

// Left and right modifiers share a symbol, so only the code and the description tell the sides
// apart. The left ones are 0xE0 to 0xE3 and the right ones lie 4 higher: Left Shift is 0xE1 and
// Right Shift 0xE5. Backspace (0x2A) and Delete (0x4C) are separate usages, shown as Back and Del.
std::vector<HidKey> editingAndModifierEntries() {
    return {
        key(0x070029, "Esc", "Escape"),
        key(0x070028, "Enter", "Return (Enter)"),
        key(0x07002C, "Space", "Space"),
        key(0x07002B, "Tab", "Tab"),
        key(0x07002A, "Back", "Backspace"),
        key(0x07004C, "Del", "Delete"),
        key(0x070049, "Ins", "Insert"),
        key(0x07004A, "Home", "Home"),
        key(0x07004D, "End", "End"),
        key(0x07004B, "PgUp", "Page Up"),
        key(0x07004E, "PgDw", "Page Down"),
        key(0x070052, "↑", "↑ [Up Arrow]"),
        key(0x070051, "↓", "↓ [Down Arrow]"),
        key(0x070050, "←", "← [Left Arrow]"),
        key(0x07004F, "→", "→ [Right Arrow]"),
        key(0x070065, "App", "Application (Context Menu)"),
        key(0x0700E1, "Shift", "Left Shift"),
        key(0x0700E5, "Shift", "Right Shift"),
        key(0x0700E0, "Ctrl", "Left Control"),
        key(0x0700E4, "Ctrl", "Right Control"),
        key(0x0700E2, "Alt", "Left Alt"),
        key(0x0700E6, "Alt", "Right Alt"),
        key(0x0700E3, "GUI", "Left GUI (Windows / Command / Meta)"),
        key(0x0700E7, "GUI", "Right GUI (Windows / Command / Meta)"),
        key(0x070039, "Caps", "Caps Lock"),
        key(0x070047, "Scroll Lock", "Scroll Lock"),
    };
}

// The usages come in two runs, F1 to F12 at 0x3A to 0x45 and F13 to F24 at 0x68 to 0x73. A code
// can't be computed from F1 across the gap: one past F12 is 0x46, which is Print Screen.
std::vector<HidKey> functionKeyEntries() {
    return {
        key(0x07003A, "F1", "F1"),   key(0x07003B, "F2", "F2"),   key(0x07003C, "F3", "F3"),
        key(0x07003D, "F4", "F4"),   key(0x07003E, "F5", "F5"),   key(0x07003F, "F6", "F6"),
        key(0x070040, "F7", "F7"),   key(0x070041, "F8", "F8"),   key(0x070042, "F9", "F9"),
        key(0x070043, "F10", "F10"), key(0x070044, "F11", "F11"), key(0x070045, "F12", "F12"),
        key(0x070068, "F13", "F13"), key(0x070069, "F14", "F14"), key(0x07006A, "F15", "F15"),
        key(0x07006B, "F16", "F16"), key(0x07006C, "F17", "F17"), key(0x07006D, "F18", "F18"),
        key(0x07006E, "F19", "F19"), key(0x07006F, "F20", "F20"), key(0x070070, "F21", "F21"),
        key(0x070071, "F22", "F22"), key(0x070072, "F23", "F23"), key(0x070073, "F24", "F24"),
    };
}

// International 1 to 5 start at 0x87 and Language 1 to 5 at 0x90, with unlisted usages between
// them. The legends are literals outside ASCII, so the source has to be saved and compiled as
// UTF-8 for them to come out right.
std::vector<HidKey> internationalEntries() {
    return {
        key(0x070087, "\\", "_", "ろ (International 1)"),
        key(0x070088, "かな", "かな (International 2)"),
        key(0x070089, "¥", "¥ (International 3)"),
        key(0x07008A, "変換", "変換 (International 4)"),
        key(0x07008B, "無変換", "無変換 (International 5)"),
        key(0x070090, "한/영", "한/영 (Language 1)"),
        key(0x070091, "한자", "한자 (Language 2)"),
        key(0x070092, "カタカナ", "カタカナ (Language 3)"),
        key(0x070093, "ひらがな", "ひらがな (Language 4)"),
        key(0x070094, "半角/全角", "半角/全角 (Language 5)"),
    };
}

// Keypad keys have usages of their own although their symbols repeat those of the main block: 1 is
// 0x1E in the digit row and 0x59 here. The description's "(Keypad)" is what tells them apart for a
// reader. As in the digit row, 0 comes after 9, at 0x62. Print Screen and Pause are listed here
// without belonging to the keypad.
std::vector<HidKey> systemAndKeypadEntries() {
    return {
        key(0x070046, "Print Screen", "Print Screen"),
        key(0x070048, "Pause", "Pause / Break"),
        key(0x070053, "Num Lock", "Numlock and Clear (Keypad)"),
        key(0x070058, "Enter", "Enter (Keypad)"),
        key(0x070059, "1", "1 (Keypad)"),
        key(0x07005A, "2", "2 (Keypad)"),
        key(0x07005B, "3", "3 (Keypad)"),
        key(0x07005C, "4", "4 (Keypad)"),
        key(0x07005D, "5", "5 (Keypad)"),
        key(0x07005E, "6", "6 (Keypad)"),
        key(0x07005F, "7", "7 (Keypad)"),
        key(0x070060, "8", "8 (Keypad)"),
        key(0x070061, "9", "9 (Keypad)"),
        key(0x070062, "0", "0 (Keypad)"),
        key(0x070057, "+", "+ [Plus] (Keypad)"),
        key(0x070056, "-", "- [Minus] (Keypad)"),
        key(0x070055, "*", "* [Multiply] (Keypad)"),
        key(0x070054, "/", "/ [Divide] (Keypad)"),
        key(0x070063, ".", ". [Dot] (Keypad)"),
    };
}

// These usages are on the HID consumer page 0x0C, so a usage id means nothing without its page:
// 0x0C00E2 is Mute, while 0x0700E2 is Left Alt. Some ids need more than 8 bits, such as 0x0221 for
// Search, so the whole low 16 bits have to be kept.
std::vector<HidKey> consumerEntries() {
    return {
        key(0x0C00E9, "VolUp", "Volume Up (Consumer)"),
        key(0x0C00EA, "VolDw", "Volume Down (Consumer)"),
        key(0x0C00E2, "Mute", "Mute (Consumer)"),
        key(0x0C006F, "Increase Brightness", "Increase Brightness (Consumer)"),
        key(0x0C0070, "Decrease Brightness", "Decrease Brightness (Consumer)"),
        key(0x0C00B0, "Play", "Play (Consumer)"),
        key(0x0C00CD, "Play / Pause", "Play / Pause (Consumer)"),
        key(0x0C00B1, "Pause", "Pause (Consumer)"),
        key(0x0C00B5, "Next", "Next (Consumer)"),
        key(0x0C00B6, "Prev", "Previous (Consumer)"),
        key(0x0C00B3, "Fast Forward", "Fast Forward (Consumer)"),
        key(0x0C00B4, "Rewind", "Rewind (Consumer)"),
        key(0x0C0221, "Search", "Search (Consumer AC)"),
        key(0x0C029F, "Desktop Show All Windows", "Desktop Show All Windows (Consumer AC)"),
        key(0x0C02A2, "Desktop Show All Apps", "Desktop Show All Applications (Consumer AC)"),
        key(0x0C029D, "Next Keyboard Layout", "AC Next Keyboard Layout Select (Apple Globe) (Consumer AC)"),
    };
}

} // namespace

// Builds the table anew on each call and returns it by value, so a caller owns its copy. Nothing
// is sorted or merged: two entries with the same code would both stay in the result.
std::vector<HidKey> baseEntries() {
    std::vector<HidKey> entries;
    // The order of the calls in this list sets the order of the table, letters first and consumer
    // keys last. A new group of entries appears in the table only once it is named here.
    for (auto part :
         {letterAndDigitEntries(), punctuationEntries(), editingAndModifierEntries(), functionKeyEntries(),
          internationalEntries(), systemAndKeypadEntries(), consumerEntries()}) {
        entries.insert(entries.end(), part.begin(), part.end());
    }
    return entries;
}

} // namespace ruzedor::model::hid_key_data
