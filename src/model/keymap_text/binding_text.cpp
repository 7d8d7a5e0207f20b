/*
 * Converts bindings between their raw bytes and one line of keymap text, in both directions. The
 * table kindForms drives both: bindingText finds an entry by kind id and writes its form, while
 * bindingFromWords finds the entry by its word and parses the parameters after it. Bytes that a
 * form could not give back are written as "&raw", which the parser accepts for any id. Parse
 * errors are thrown as KeymapLineError with the column of the word at fault.
 */
#include "model/keymap_text/binding_text.h"

#include "model/behavior/behavior_commands.h"
#include "model/behavior/behavior_type.h"
#include "model/keymap_text/key_names.h"

#include <array>
#include <optional>

namespace ruzedor::model {

namespace {

// Which parameters a kind uses and how they are spelled; numberKey, for instance, has a number in
// parameter1 and a key in parameter2. formText and formFromWords both switch on it, so a new shape
// needs a matching case in each.
enum class Shape { plain, key, number, numberKey, keyKey, bluetooth, outputs, mouse };

// An entry's position in kindForms is its kind id: bindingText indexes the table with the id and
// bindingFromWords turns the position back into one. Moving an entry would therefore change the
// bytes that its word stands for.
struct KindForm {
    const char* word;
    Shape shape;
    const char* form; // what the error messages show as expected
};

// In kind id order. Kinds without a firmware-style word get a readable one of the same style.
constexpr std::array<KindForm, behaviorTypeCount> kindForms{{
    {"&undefined", Shape::plain, "&undefined"},
    {"&bl", Shape::plain, "&bl"},
    {"&bt", Shape::bluetooth, "&bt BT_CLR | BT_NXT | BT_PRV | BT_SEL PROFILE | BT_CLR_ALL | BT_DISC PROFILE"},
    {"&caps_word", Shape::plain, "&caps_word"},
    {"&ext_power", Shape::plain, "&ext_power"},
    {"&gresc", Shape::plain, "&gresc"},
    {"&kp", Shape::key, "&kp KEY"},
    {"&key_repeat", Shape::plain, "&key_repeat"},
    {"&kt", Shape::key, "&kt KEY"},
    {"&lt", Shape::numberKey, "&lt LAYER KEY"},
    {"&macro", Shape::number, "&macro INDEX"},
    {"&mt", Shape::keyKey, "&mt HOLD_KEY TAP_KEY"},
    {"&mo", Shape::number, "&mo LAYER"},
    {"&mkp", Shape::mouse, "&mkp LCLK | RCLK | MCLK | MB4 | MB5"},
    {"&none", Shape::plain, "&none"},
    {"&out", Shape::outputs, "&out OUT_TOG | OUT_USB | OUT_BLE"},
    {"&sys_reset", Shape::plain, "&sys_reset"},
    {"&bootloader", Shape::plain, "&bootloader"},
    {"&rgb_ug", Shape::plain, "&rgb_ug"},
    {"&sk", Shape::key, "&sk KEY"},
    {"&sl", Shape::number, "&sl LAYER"},
    {"&to", Shape::number, "&to LAYER"},
    {"&tog", Shape::number, "&tog LAYER"},
    {"&trans", Shape::plain, "&trans"},
    {"&macro_tap", Shape::plain, "&macro_tap"},
    {"&macro_press", Shape::plain, "&macro_press"},
    {"&macro_release", Shape::plain, "&macro_release"},
    {"&macro_tap_time", Shape::number, "&macro_tap_time MILLISECONDS"},
    {"&macro_wait_time", Shape::number, "&macro_wait_time MILLISECONDS"},
    {"&macro_pause_for_release", Shape::plain, "&macro_pause_for_release"},
}};

// Kept out of kindForms because it has no kind id of its own; bindingFromWords checks for it
// separately.
constexpr const char* rawWord = "&raw";
constexpr const char* rawForm = "&raw ID RESERVED PARAMETER1 PARAMETER2";

// Sub-command words in the order of the command lists.
constexpr std::array<const char*, 6> bluetoothWords{"BT_CLR", "BT_NXT",     "BT_PRV",
                                                    "BT_SEL", "BT_CLR_ALL", "BT_DISC"};
// Each word pairs with the command at the same position of allOutputsCommands(), and mouseWords
// likewise with allMouseEmulationCommands(); reordering one side alone would swap meanings.
constexpr std::array<const char*, 3> outputsWords{"OUT_TOG", "OUT_USB", "OUT_BLE"};
constexpr std::array<const char*, 5> mouseWords{"LCLK", "RCLK", "MCLK", "MB4", "MB5"};

// Both arrays share N, so a command list and a word list of different lengths do not compile
// together. Their order is not checked.
template <typename Command, std::size_t N>
QString commandWord(const std::array<Command, N>& commands, const std::array<const char*, N>& words,
                    Command command) {
    for (std::size_t i = 0; i < N; ++i) {
        if (commands[i] == command) {
            return QString::fromLatin1(words[i]);
        }
    }
    return {};
}

// The reverse of commandWord; the match is exact, so "bt_clr" is not taken for "BT_CLR".
template <typename Command, std::size_t N>
std::optional<Command> commandFromWord(const std::array<Command, N>& commands,
                                       const std::array<const char*, N>& words, QStringView word) {
    for (std::size_t i = 0; i < N; ++i) {
        if (word == QLatin1String(words[i])) {
            return commands[i];
        }
    }
    return std::nullopt;
}

// Pads with zeros to at least `digits` places. Only the digits are put in upper case: numberWord
// recognises the prefix solely as a lower-case "0x".
QString hex(std::uint32_t value, int digits) {
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// For id 6, reserved 1, parameter1 0x070004 and parameter2 0 this gives "&raw 0x06 0x01 0x00070004
// 0x00000000".
QString rawText(const BehaviorRaw& raw) {
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(QLatin1String(rawWord), hex(raw.id, 2), hex(raw.reserved, 2), hex(raw.parameter1, 8),
             hex(raw.parameter2, 8));
}

// The firmware-style text, or none when it would not read back as these bytes.
std::optional<QString> formText(const KindForm& kind, const BehaviorRaw& raw) {
    const QString word = QString::fromLatin1(kind.word);
    const std::uint32_t p1 = raw.parameter1;
    const std::uint32_t p2 = raw.parameter2;
    switch (kind.shape) {
    case Shape::plain:
        // A plain form has no place for parameters, so a non-zero one would be lost on reading;
        // returning none makes bindingText write the raw form.
        return p1 == 0 && p2 == 0 ? std::optional(word) : std::nullopt;
    case Shape::key:
        return p2 == 0 ? std::optional(word + QLatin1Char(' ') + keyValueText(p1)) : std::nullopt;
    case Shape::number:
        return p2 == 0 ? std::optional(word + QLatin1Char(' ') + QString::number(p1)) : std::nullopt;
    case Shape::numberKey:
        return word + QLatin1Char(' ') + QString::number(p1) + QLatin1Char(' ') + keyValueText(p2);
    case Shape::keyKey:
        return word + QLatin1Char(' ') + keyValueText(p1) + QLatin1Char(' ') + keyValueText(p2);
    case Shape::bluetooth: {
        const auto command = bluetoothCommandFromId(p1);
        // The second parameter is written only for commands that take a profile. BT_SEL with 0
        // becomes "&bt BT_SEL 0", but BT_CLR with a second parameter of 3 has no form and goes out
        // as raw.
        if (!command || (!takesProfile(*command) && p2 != 0)) {
            return std::nullopt;
        }
        QString text =
            word + QLatin1Char(' ') + commandWord(allBluetoothCommands(), bluetoothWords, *command);
        return takesProfile(*command) ? text + QLatin1Char(' ') + QString::number(p2) : text;
    }
    case Shape::outputs: {
        const auto command = outputsCommandFromId(p1);
        if (!command || p2 != 0) {
            return std::nullopt;
        }
        return word + QLatin1Char(' ') + commandWord(allOutputsCommands(), outputsWords, *command);
    }
    case Shape::mouse: {
        const auto button = mouseEmulationCommandFromId(p1);
        if (!button || p2 != 0) {
            return std::nullopt;
        }
        return word + QLatin1Char(' ') + commandWord(allMouseEmulationCommands(), mouseWords, *button);
    }
    }
    return std::nullopt;
}

// Reports `word` as the place of the error. Callers pass the behavior word when the number of
// parameters is wrong, and the sub-command word when that one is unknown.
[[noreturn]] void failForm(const TextWord& word, const char* form) {
    //% "'%1' expects the form %2"
    throw KeymapLineError{word.column, qtTrId("keymapText.error.form").arg(word.text, QLatin1String(form))};
}

// Reads decimal, or hexadecimal after "0x", and throws at the word's column when the value exceeds
// `max`. The conversion runs in 64 bits so that the range check comes before the narrowing:
// 0x100000000 is rejected instead of wrapping to 0.
std::uint32_t numberWord(const TextWord& word, std::uint32_t max) {
    bool ok = false;
    const bool hex = word.text.startsWith(u"0x");
    const QStringView digits = hex ? word.text.mid(2) : word.text;
    const qulonglong value = digits.toULongLong(&ok, hex ? 16 : 10);
    // Only digits: the conversion would also take a sign.
    if (!ok || value > max || digits.startsWith(u'+') || digits.startsWith(u'-')) {
        //% "'%1' is not a number from 0 to %2"
        throw KeymapLineError{word.column, qtTrId("keymapText.error.number").arg(word.text).arg(max)};
    }
    return static_cast<std::uint32_t>(value);
}

std::uint32_t number32(const TextWord& word) {
    return numberWord(word, 0xFFFFFFFFu);
}

// Accepts whatever keyValueFromText accepts. The search for a similar name runs only after that
// fails, to word the error message.
std::uint32_t keyWord(const TextWord& word) {
    if (const auto value = keyValueFromText(word.text)) {
        return *value;
    }
    const QString closest = closestKeyName(word.text);
    if (!closest.isEmpty()) {
        //% "unknown key name '%1'; did you mean %2?"
        throw KeymapLineError{word.column, qtTrId("keymapText.error.keyNameClose").arg(word.text, closest)};
    }
    //% "unknown key name '%1'; expected a name such as A, N1, SPACE or LC(C), or a usage such as 0x070004"
    throw KeymapLineError{word.column, qtTrId("keymapText.error.keyName").arg(word.text)};
}

template <typename Command, std::size_t N>
Command commandWordAt(const std::array<Command, N>& commands, const std::array<const char*, N>& words,
                      const TextWord& word, const char* form) {
    const auto command = commandFromWord(commands, words, word.text);
    if (!command) {
        failForm(word, form);
    }
    return *command;
}

// The numbers may be decimal or hexadecimal. The limit of 0xFF on the first two means the casts to
// a byte drop nothing, and since a braced list is evaluated from left to right, the first bad word
// is the one reported.
BehaviorRaw rawFromWords(std::span<const TextWord> words) {
    if (words.size() != 5) {
        failForm(words.front(), rawForm);
    }
    return BehaviorRaw{static_cast<std::uint8_t>(numberWord(words[1], 0xFF)),
                       static_cast<std::uint8_t>(numberWord(words[2], 0xFF)), number32(words[3]),
                       number32(words[4])};
}

// The parameters of a kind's form; throws when their count or a word does not fit.
BehaviorRaw formFromWords(std::uint8_t id, const KindForm& kind, std::span<const TextWord> words) {
    const auto count = words.size() - 1;
    // The count leaves out the behavior word itself. Each case checks it before reading words[1]
    // or words[2], because indexing a span past its end is undefined.
    const auto expect = [&](std::size_t n) {
        if (count != n) {
            failForm(words.front(), kind.form);
        }
    };
    // Reserved and both parameters start at zero, and a case sets only what its form spells out.
    // That is the state formText requires of unused parameters, so the parsed bytes can be written
    // in the same form again.
    BehaviorRaw raw{id, 0, 0, 0};
    switch (kind.shape) {
    case Shape::plain:
        expect(0);
        break;
    case Shape::key:
        expect(1);
        raw.parameter1 = keyWord(words[1]);
        break;
    case Shape::number:
        expect(1);
        raw.parameter1 = number32(words[1]);
        break;
    case Shape::numberKey:
        expect(2);
        raw.parameter1 = number32(words[1]);
        raw.parameter2 = keyWord(words[2]);
        break;
    case Shape::keyKey:
        expect(2);
        raw.parameter1 = keyWord(words[1]);
        raw.parameter2 = keyWord(words[2]);
        break;
    case Shape::bluetooth: {
        // How many words are needed depends on the command, so one is required first, then the
        // command is read, and only then is the exact count checked. "&bt BT_SEL" passes the first
        // check and fails the second, as its profile is missing.
        if (count < 1) {
            failForm(words.front(), kind.form);
        }
        const auto command = commandWordAt(allBluetoothCommands(), bluetoothWords, words[1], kind.form);
        expect(takesProfile(command) ? 2 : 1);
        raw.parameter1 = commandId(command);
        raw.parameter2 = takesProfile(command) ? number32(words[2]) : 0;
        break;
    }
    case Shape::outputs:
        expect(1);
        raw.parameter1 = commandId(commandWordAt(allOutputsCommands(), outputsWords, words[1], kind.form));
        break;
    case Shape::mouse:
        expect(1);
        raw.parameter1 =
            commandId(commandWordAt(allMouseEmulationCommands(), mouseWords, words[1], kind.form));
        break;
    }
    return raw;
}

} // namespace

QString bindingText(const BehaviorRaw& raw) {
    // The forms cannot express a reserved byte, and ids past the table have no word; both go
    // straight to the raw form.
    if (raw.reserved == 0 && raw.id < kindForms.size()) {
        if (auto text = formText(kindForms[raw.id], raw)) {
            return *text;
        }
    }
    return rawText(raw);
}

// `words` must not be empty, since the first one is read unchecked. The behavior word must match
// exactly, case included. A raw line may also name a known kind: "&raw 0x06 0 0x070004 0" gives
// the same bytes as "&kp A", and bindingText would write it back as the latter.
BehaviorRaw bindingFromWords(std::span<const TextWord> words) {
    const TextWord& head = words.front();
    if (head.text == QLatin1String(rawWord)) {
        return rawFromWords(words);
    }
    for (std::size_t id = 0; id < kindForms.size(); ++id) {
        if (head.text == QLatin1String(kindForms[id].word)) {
            return formFromWords(static_cast<std::uint8_t>(id), kindForms[id], words);
        }
    }
    //% "unknown behavior '%1'; expected one of %2"
    throw KeymapLineError{
        head.column,
        qtTrId("keymapText.error.behavior").arg(head.text, behaviorWords().join(QStringLiteral(", ")))};
}

QStringList behaviorWords() {
    QStringList words;
    // The key-carrying kinds first: they are what a person most likely meant.
    for (const auto id : {6, 11, 9, 12, 22, 21, 20, 19, 8}) {
        words.append(QString::fromLatin1(kindForms[static_cast<std::size_t>(id)].word));
    }
    // The remaining kinds follow in id order; the check skips those already put in front.
    for (const KindForm& kind : kindForms) {
        const QString word = QString::fromLatin1(kind.word);
        if (!words.contains(word)) {
            words.append(word);
        }
    }
    words.append(QString::fromLatin1(rawWord));
    return words;
}

} // namespace ruzedor::model
