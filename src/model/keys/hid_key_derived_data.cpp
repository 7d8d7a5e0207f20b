// The entries that turn the base table into the JIS and macOS tables.
#include "model/keys/hid_key_table_data.h"

namespace ruzedor::model::hid_key_data {

std::vector<HidKey> jisEntries() {
    return {
        key(0x070089, "¥", "|", "¥ [Yen] and | [Pipe] (International 3)"),
        key(0x070087, "\\", "_", "\\ [Backslash] and _ [Underscore] (International 1)"),
        key(0x070034, ":", "*", ": [Colon] and * [Asterisk]"),
        key(0x070033, ";", "+", "; [Semicolon] and + [Plus]"),
        key(0x070032, "]", "}", "] [Right Bracket] and } [Right Brace]"),
        key(0x070030, "[", "{", "[ [Left Bracket] and { [Left Brace]"),
        key(0x07002F, "@", "`", "@ [At Sign] and ` [Grave Accent]"),
        key(0x07002E, "^", "~", "^ [Caret] and ~ [Tilde]"),
        key(0x07002D, "-", "=", "- [Minus] and = [Equal]"),
        key(0x070035, "E/J", "Hankaku / Zenkaku"),
        key(0x070027, "0", "0"),
        key(0x070026, "9", ")", "9 and ) [Right Parenthesis]"),
        key(0x070025, "8", "(", "8 and ( [Left Parenthesis]"),
        key(0x070024, "7", "'", "7 and ' [Apostrophe]"),
        key(0x070023, "6", "&", "6 and & [Ampersand]"),
        key(0x07001F, "2", "\"", "2 and \" [Quote (Double)]"),
    };
}

// The JIS layout has no US backslash key, and its colon is a key of its own.
std::vector<std::uint32_t> jisRemovedCodes() {
    return {0x070031, 0x02070033};
}

std::vector<HidKey> macOsEntries() {
    return {
        key(0x0C029D, "Globe", "Globe"),
        key(0x070090, "かな", "かな"),
        key(0x070091, "英数", "英数"),
        key(0x0700E7, "Command", "Right Command"),
        key(0x0700E3, "Command", "Left Command"),
        key(0x0700E6, "Option", "Right Option"),
        key(0x0700E2, "Option", "Left Option"),
        // Put in for completeness; they equal the base entries.
        key(0x0700E0, "Ctrl", "Left Control"),
        key(0x0700E4, "Ctrl", "Right Control"),
        key(0x070039, "Caps", "Caps Lock"),
    };
}

} // namespace ruzedor::model::hid_key_data
