/*
 * Builds one map from characters to key values for US keyboards and one for JIS, and looks
 * characters up in them. Letters and digits are computed from runs of consecutive usages, and
 * punctuation comes from lists. The JIS map starts as a full US map and then has the differing
 * entries overwritten, so a change to the US data reaches both. typedCharTableFor owns the
 * finished maps, and asciiKeyFor searches the one it returns.
 */
#include "model/keys/typed_char_table.h"

#include <utility>
#include <vector>

namespace ruzedor::model {

namespace {

constexpr std::uint32_t shift = 0x02000000; // Left Shift in the modifier byte

constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t key1 = 0x07001E;
constexpr std::uint32_t key0 = 0x070027;

// Punctuation as typed on a US keyboard.
std::vector<std::pair<char, std::uint32_t>> usPunctuation() {
    return {
        {'!', 0x07001E | shift}, {'"', 0x070034 | shift}, {'#', 0x070020 | shift}, {'$', 0x070021 | shift},
        {'%', 0x070022 | shift}, {'&', 0x070024 | shift}, {'\'', 0x070034},        {'(', 0x070026 | shift},
        {')', 0x070027 | shift}, {'*', 0x070025 | shift}, {'+', 0x07002E | shift}, {',', 0x070036},
        {'-', 0x07002D},         {'.', 0x070037},         {'/', 0x070038},         {':', 0x070033 | shift},
        {';', 0x070033},         {'<', 0x070036 | shift}, {'=', 0x07002E},         {'>', 0x070037 | shift},
        {'?', 0x070038 | shift}, {'@', 0x07001F | shift}, {'[', 0x07002F},         {'\\', 0x070031},
        {']', 0x070030},         {'^', 0x070023 | shift}, {'_', 0x07002D | shift}, {'`', 0x070035},
        {'{', 0x07002F | shift}, {'|', 0x070031 | shift}, {'}', 0x070030 | shift}, {'~', 0x070035 | shift},
    };
}

// The characters a JIS keyboard types with other keys than a US one.
std::vector<std::pair<char, std::uint32_t>> jisPunctuation() {
    return {
        {'"', 0x07001F | shift}, {'&', 0x070023 | shift}, {'\'', 0x070024 | shift}, {'(', 0x070025 | shift},
        {')', 0x070026 | shift}, {'*', 0x070034 | shift}, {'+', 0x070033 | shift},  {':', 0x070034},
        {'=', 0x07002D | shift}, {'@', 0x07002F},         {'[', 0x070030},          {'\\', 0x070089},
        {']', 0x070032},         {'^', 0x07002E},         {'_', 0x070087 | shift},  {'`', 0x07002F | shift},
        {'{', 0x070030 | shift}, {'|', 0x070089 | shift}, {'}', 0x070032 | shift},  {'~', 0x07002E | shift},
    };
}

TypedCharTable buildUsTable() {
    // 0 is set apart from the digit loop because its usage comes after that of 9: 1 to 9 take 0x1E
    // to 0x26, 0 takes 0x27.
    TypedCharTable table{{'\n', 0x070028}, {' ', 0x07002C}, {'0', key0}};
    for (int i = 0; i < 26; ++i) {
        // For i = 2, 'c' gets 0x070006 and 'C' gets 0x02070006.
        table[u'a' + i] = keyA + static_cast<std::uint32_t>(i);
        table[u'A' + i] = (keyA + static_cast<std::uint32_t>(i)) | shift;
    }
    for (int i = 0; i < 9; ++i) {
        table[u'1' + i] = key1 + static_cast<std::uint32_t>(i);
    }
    for (const auto& [character, key] : usPunctuation()) {
        table[character] = key;
    }
    return table;
}

TypedCharTable buildJisTable() {
    TypedCharTable table = buildUsTable();
    // Assignment replaces the US entry, where insert would keep it: '@' moves from Shift + 0x1F to
    // plain 0x2F. Characters not listed, such as '#', keep their US key.
    for (const auto& [character, key] : jisPunctuation()) {
        table[character] = key;
    }
    return table;
}

} // namespace

const TypedCharTable& typedCharTableFor(model::AppKeyboardLanguage language) {
    // Both maps are built on the first call, whichever language it asks for, and are not changed
    // afterwards, so the returned references stay valid.
    static const TypedCharTable us = buildUsTable();
    static const TypedCharTable jis = buildJisTable();
    return language == model::AppKeyboardLanguage::jp ? jis : us;
}

std::optional<std::uint32_t> asciiKeyFor(int characterCode, model::AppKeyboardLanguage language) {
    const TypedCharTable& table = typedCharTableFor(language);
    const auto it = table.find(characterCode);
    return it == table.end() ? std::nullopt : std::optional<std::uint32_t>(it->second);
}

} // namespace ruzedor::model
