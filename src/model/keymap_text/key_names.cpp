/*
 * Translates between 32-bit key values and their names in keymap text, and suggests a name for a
 * misspelt one. keyNames holds the one ordered table, from which nameIndex builds a hash for each
 * direction; both are built on first use and then kept. keyValueText and keyValueFromText look
 * values and names up in the hashes and add or strip modifier functions around them.
 * closestKeyName walks the table itself, so its order also settles ties between suggestions.
 */
#include "model/keymap_text/key_names.h"

#include "model/keys/key_stroke.h"

#include <algorithm>
#include <array>
#include <QHash>
#include <vector>

namespace ruzedor::model {

namespace {

struct KeyName {
    const char* name;
    std::uint32_t value;
};

// Puts the HID usage page in bits 16-23 above the usage id: page7(0x04), the letter A, is
// 0x070004.
constexpr std::uint32_t page7(std::uint32_t id) {
    return 0x070000u | id;
}
// The id may need more than one byte, as in consumer(0x221), which is 0x0C0221.
constexpr std::uint32_t consumer(std::uint32_t id) {
    return 0x0C0000u | id;
}
// A whole key value with Left Shift in the top byte, so a shifted character has its own name,
// distinct from that of the plain key.
constexpr std::uint32_t shifted(std::uint32_t id) {
    return (std::uint32_t{modifier::leftShift} << 24) | page7(id);
}

// The first name of a value is the one written; later ones are read as well. Names follow the
// keymaps of open keyboard firmware, so a file reads the same whatever layout the host types in.
const std::vector<KeyName>& keyNames() {
    // Built once, on the first call; the reference returned stays valid for the rest of the
    // program.
    static const std::vector<KeyName> names = [] {
        std::vector<KeyName> list;
        static constexpr std::array letters{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                            "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
        // The usages of the letters are consecutive, so the array's order matters: A is 0x04 and
        // Z, at index 25, is 0x1D.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            list.push_back({letters[i], page7(0x04 + static_cast<std::uint32_t>(i))});
        }
        // N0 comes last because the HID usage for 0 follows the one for 9: N1 is 0x1E and N0 is
        // 0x27.
        static constexpr std::array digits{"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N0"};
        for (std::size_t i = 0; i < digits.size(); ++i) {
            list.push_back({digits[i], page7(0x1E + static_cast<std::uint32_t>(i))});
        }
        static constexpr std::array functionKeys{"F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",
                                                 "F9",  "F10", "F11", "F12", "F13", "F14", "F15", "F16",
                                                 "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};
        // The function keys lie in two separate ranges: F1 to F12 are 0x3A to 0x45, F13 to F24 are
        // 0x68 to 0x73. F13 has index 12, which gives 0x68 + 12 - 12.
        for (std::size_t i = 0; i < functionKeys.size(); ++i) {
            const auto n = static_cast<std::uint32_t>(i);
            list.push_back({functionKeys[i], i < 12 ? page7(0x3A + n) : page7(0x68 + n - 12)});
        }
        // The keypad digits also put 0 after 9: KP_N1 is 0x59 and KP_N0 is 0x62.
        static constexpr std::array keypadDigits{"KP_N1", "KP_N2", "KP_N3", "KP_N4", "KP_N5",
                                                 "KP_N6", "KP_N7", "KP_N8", "KP_N9", "KP_N0"};
        for (std::size_t i = 0; i < keypadDigits.size(); ++i) {
            list.push_back({keypadDigits[i], page7(0x59 + static_cast<std::uint32_t>(i))});
        }
        // Order matters where a value occurs twice: RET has to stay ahead of ENTER and RETURN, or
        // 0x070028 would be written differently. A new alternative spelling belongs after the name
        // it stands for.
        const std::vector<KeyName> named{
            {"RET", page7(0x28)},
            {"ESC", page7(0x29)},
            {"BSPC", page7(0x2A)},
            {"TAB", page7(0x2B)},
            {"SPACE", page7(0x2C)},
            {"MINUS", page7(0x2D)},
            {"EQUAL", page7(0x2E)},
            {"LBKT", page7(0x2F)},
            {"RBKT", page7(0x30)},
            {"BSLH", page7(0x31)},
            {"NON_US_HASH", page7(0x32)},
            {"SEMI", page7(0x33)},
            {"SQT", page7(0x34)},
            {"GRAVE", page7(0x35)},
            {"COMMA", page7(0x36)},
            {"DOT", page7(0x37)},
            {"FSLH", page7(0x38)},
            {"CAPS", page7(0x39)},
            {"PSCRN", page7(0x46)},
            {"SLCK", page7(0x47)},
            {"PAUSE_BREAK", page7(0x48)},
            {"INS", page7(0x49)},
            {"HOME", page7(0x4A)},
            {"PG_UP", page7(0x4B)},
            {"DEL", page7(0x4C)},
            {"END", page7(0x4D)},
            {"PG_DN", page7(0x4E)},
            {"RIGHT", page7(0x4F)},
            {"LEFT", page7(0x50)},
            {"DOWN", page7(0x51)},
            {"UP", page7(0x52)},
            {"KP_NUM", page7(0x53)},
            {"KP_SLASH", page7(0x54)},
            {"KP_MULTIPLY", page7(0x55)},
            {"KP_MINUS", page7(0x56)},
            {"KP_PLUS", page7(0x57)},
            {"KP_ENTER", page7(0x58)},
            {"KP_DOT", page7(0x63)},
            {"NON_US_BSLH", page7(0x64)},
            {"K_APP", page7(0x65)},
            {"INT1", page7(0x87)},
            {"INT2", page7(0x88)},
            {"INT3", page7(0x89)},
            {"INT4", page7(0x8A)},
            {"INT5", page7(0x8B)},
            {"LANG1", page7(0x90)},
            {"LANG2", page7(0x91)},
            {"LANG3", page7(0x92)},
            {"LANG4", page7(0x93)},
            {"LANG5", page7(0x94)},
            {"LCTRL", page7(0xE0)},
            {"LSHIFT", page7(0xE1)},
            {"LALT", page7(0xE2)},
            {"LGUI", page7(0xE3)},
            {"RCTRL", page7(0xE4)},
            {"RSHIFT", page7(0xE5)},
            {"RALT", page7(0xE6)},
            {"RGUI", page7(0xE7)},
            // Consumer keys.
            {"C_VOL_UP", consumer(0xE9)},
            {"C_VOL_DN", consumer(0xEA)},
            {"C_MUTE", consumer(0xE2)},
            {"C_BRI_UP", consumer(0x6F)},
            {"C_BRI_DN", consumer(0x70)},
            {"C_PLAY", consumer(0xB0)},
            {"C_PP", consumer(0xCD)},
            {"C_PAUSE", consumer(0xB1)},
            {"C_NEXT", consumer(0xB5)},
            {"C_PREV", consumer(0xB6)},
            {"C_FF", consumer(0xB3)},
            {"C_RW", consumer(0xB4)},
            {"C_AC_SEARCH", consumer(0x221)},
            {"C_AC_DESKTOP_SHOW_ALL_WINDOWS", consumer(0x29F)},
            {"C_AC_DESKTOP_SHOW_ALL_APPLICATIONS", consumer(0x2A2)},
            {"C_AC_NEXT_KEYBOARD_LAYOUT_SELECT", consumer(0x29D)},
            // Shifted characters by the name of what they type on a US host.
            {"EXCL", shifted(0x1E)},
            {"AT", shifted(0x1F)},
            {"HASH", shifted(0x20)},
            {"DLLR", shifted(0x21)},
            {"PRCNT", shifted(0x22)},
            {"CARET", shifted(0x23)},
            {"AMPS", shifted(0x24)},
            {"STAR", shifted(0x25)},
            {"LPAR", shifted(0x26)},
            {"RPAR", shifted(0x27)},
            {"UNDER", shifted(0x2D)},
            {"PLUS", shifted(0x2E)},
            {"LBRC", shifted(0x2F)},
            {"RBRC", shifted(0x30)},
            {"PIPE", shifted(0x31)},
            {"COLON", shifted(0x33)},
            {"DQT", shifted(0x34)},
            {"TILDE", shifted(0x35)},
            {"LT", shifted(0x36)},
            {"GT", shifted(0x37)},
            {"QMARK", shifted(0x38)},
            // Other spellings read as well.
            {"ENTER", page7(0x28)},
            {"RETURN", page7(0x28)},
            {"BACKSPACE", page7(0x2A)},
            {"DELETE", page7(0x4C)},
            {"PERIOD", page7(0x37)},
            {"SLASH", page7(0x38)},
            {"APOS", page7(0x34)},
            {"LCTL", page7(0xE0)},
            {"RCTL", page7(0xE4)},
            {"LSHFT", page7(0xE1)},
            {"RSHFT", page7(0xE5)},
            {"LWIN", page7(0xE3)},
            {"RWIN", page7(0xE7)},
            {"LCMD", page7(0xE3)},
            {"RCMD", page7(0xE7)},
            {"PG_DOWN", page7(0x4E)},
            {"CAPSLOCK", page7(0x39)},
        };
        list.insert(list.end(), named.begin(), named.end());
        return list;
    }();
    return names;
}

// byName holds every spelling, byValue only one name per value, so several names can be read as a
// value that is always written the same way.
struct NameIndex {
    QHash<QString, std::uint32_t> byName;
    QHash<std::uint32_t, QString> byValue; // the written name of each value
};

const NameIndex& nameIndex() {
    static const NameIndex index = [] {
        NameIndex built;
        for (const KeyName& entry : keyNames()) {
            const QString name = QString::fromLatin1(entry.name);
            built.byName.insert(name, entry.value);
            // QHash::insert replaces an existing entry, so without this check the last spelling
            // would win and 0x070028 would be written as RETURN instead of RET.
            if (!built.byValue.contains(entry.value)) {
                built.byValue.insert(entry.value, name);
            }
        }
        return built;
    }();
    return index;
}

// Modifier functions, lowest bit first.
constexpr std::array<const char*, 8> modifierFunctions{"LC", "LS", "LA", "LG", "RC", "RS", "RA", "RG"};

// Accepts ASCII digits only, where QChar::isDigit would also take digits of other scripts.
bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Takes "0x" and one to six digits, so the result fits in 24 bits and cannot reach the modifier
// bits. "0x02070004" is refused; the modifier has to be written as LS(A). Checking each character
// also shuts out a sign, which toUInt would accept.
std::optional<std::uint32_t> hexUsage(QStringView text) {
    if (text.size() < 3 || text.size() > 8 || !text.startsWith(u"0x") ||
        !std::all_of(text.begin() + 2, text.end(), [](QChar c) { return isHexDigit(c); })) {
        return std::nullopt;
    }
    bool ok = false;
    const std::uint32_t usage = text.mid(2).toUInt(&ok, 16);
    if (!ok) {
        return std::nullopt;
    }
    return usage;
}

// Counts the insertions, deletions and substitutions that turn one text into the other
// (Levenshtein distance). One row is enough: before step i, row[j] is the distance between the
// first i - 1 characters of a and the first j of b. "ESCAPE" and "ESC" are 3 apart.
int editDistance(QStringView a, QStringView b) {
    std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j) {
        row[j] = static_cast<int>(j);
    }
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value at j - 1, which the inner loop is about to overwrite; it
        // has to be saved before row[0] changes.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto u = static_cast<std::size_t>(j);
            const int substitution = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            diagonal = row[u];
            row[u] = std::min({row[u] + 1, row[u - 1] + 1, substitution});
        }
    }
    return row.back();
}

} // namespace

QString keyValueText(std::uint32_t value) {
    const NameIndex& index = nameIndex();
    // The whole value is tried first, modifiers included, so Shift with the 1 key is written EXCL
    // and not LS(N1).
    if (const auto whole = index.byValue.find(value); whole != index.byValue.end()) {
        return *whole;
    }
    const std::uint32_t usage = usageOf(value);
    const auto named = index.byValue.find(usage);
    // An unnamed usage is padded to six digits, as in 0x070066, which is also the longest that
    // hexUsage reads back.
    QString text =
        named != index.byValue.end()
            ? *named
            : QStringLiteral("0x") + QStringLiteral("%1").arg(usage, 6, 16, QLatin1Char('0')).toUpper();
    const auto mods = static_cast<std::uint8_t>(value >> 24);
    // Wraps from the highest bit down, which leaves the lowest one outermost. For 0x0307001E the
    // text grows from N1 to LS(N1) and then to LC(LS(N1)).
    for (int bit = 7; bit >= 0; --bit) {
        if (mods & (1u << bit)) {
            text = QString::fromLatin1(modifierFunctions[static_cast<std::size_t>(bit)]) + QLatin1Char('(') +
                   text + QLatin1Char(')');
        }
    }
    return text;
}

// Peels off one modifier function per call and recurses into what is inside. Names and functions
// must match exactly, including case.
std::optional<std::uint32_t> keyValueFromText(QStringView text) {
    if (text.endsWith(u')')) {
        const qsizetype open = text.indexOf(u'(');
        if (open < 0) {
            return std::nullopt;
        }
        const QStringView function = text.first(open);
        for (std::size_t bit = 0; bit < modifierFunctions.size(); ++bit) {
            if (function == QLatin1String(modifierFunctions[bit])) {
                // The text ends in ")" and `open` is the first "(", so this drops the function and
                // its own pair of brackets: LC(LS(N1)) leaves LS(N1), and LC() leaves an empty
                // text, which is no key.
                const auto inner = keyValueFromText(text.sliced(open + 1, text.size() - open - 2));
                if (!inner) {
                    return std::nullopt;
                }
                // Bits are combined with OR, so the nesting order does not matter, a repeated
                // modifier changes nothing, and LC(EXCL) keeps the Shift that EXCL brings along.
                return *inner | (1u << (24 + bit));
            }
        }
        return std::nullopt;
    }
    if (const auto usage = hexUsage(text)) {
        return usage;
    }
    const NameIndex& index = nameIndex();
    const auto found = index.byName.find(text.toString());
    if (found == index.byName.end()) {
        return std::nullopt;
    }
    return *found;
}

QString closestKeyName(QStringView unknown) {
    // The names in the table are upper case, so a word that is wrong only in its case gets
    // distance 0: "esc" suggests ESC.
    const QString wanted = unknown.toString().toUpper();
    QString best;
    int bestScore = 0;
    for (const KeyName& entry : keyNames()) {
        const QString name = QString::fromLatin1(entry.name);
        const int distance = editDistance(wanted, name);
        // Allows two edits for short words and half the length for longer ones. "ESCAPE" may
        // differ by 3, which just admits ESC.
        if (distance > std::max<qsizetype>(2, wanted.size() / 2)) {
            continue;
        }
        // A name the unknown one starts with (or that starts with it) is the likelier meaning.
        const bool related = wanted.startsWith(name) || name.startsWith(wanted);
        // The 100 outweighs the distances that words of ordinary length can reach here, so a name
        // related by its beginning beats an unrelated one with fewer edits. "ESCAPE" scores 3
        // against ESC, but 103 against SPACE.
        const int score = distance + (related ? 0 : 100);
        // bestScore means nothing until a first name is stored, hence the test for empty. The
        // strict comparison keeps the earlier table entry on a tie.
        if (best.isEmpty() || score < bestScore) {
            best = name;
            bestScore = score;
        }
    }
    return best;
}

} // namespace ruzedor::model
