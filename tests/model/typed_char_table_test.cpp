// Macro text input types each character with the key that produces it on the declared host
// keyboard; a wrong entry sends a different character.
#include "model/keys/hid_key_table.h"
#include "model/keys/typed_char_table.h"

#include <gtest/gtest.h>
#include <set>

namespace ruzedor::model {
namespace {

using model::AppKeyboardLanguage;

// Modifiers sit in the top byte and the key in the 24 bits below, so they combine with a plain OR:
// 0x070004 with shift is 0x02070004, the entry for 'A'.
constexpr std::uint32_t shift = 0x02000000;

TEST(TypedCharTable, CoversLineFeedAndPrintableAsciiOnly) {
    // Comparing whole sets catches both a missing character and an extra one. Line feed plus 32 to
    // 126 makes 96 characters, so tab and 127 must stay out.
    std::set<int> expected{'\n'};
    for (int c = 32; c <= 126; ++c) {
        expected.insert(c);
    }
    for (AppKeyboardLanguage language : {AppKeyboardLanguage::us, AppKeyboardLanguage::jp}) {
        std::set<int> characters;
        for (const auto& [character, key] : typedCharTableFor(language)) {
            characters.insert(character);
        }
        EXPECT_EQ(characters, expected) << int(language);
    }
}

TEST(TypedCharTable, EveryKeyIsAKnownKeyWithAtMostShift) {
    for (AppKeyboardLanguage language : {AppKeyboardLanguage::us, AppKeyboardLanguage::jp}) {
        for (const auto& [character, key] : typedCharTableFor(language)) {
            SCOPED_TRACE(testing::Message() << "character " << character << " language " << int(language));
            // The top byte is masked off first, because the key is looked up without its
            // modifiers.
            EXPECT_TRUE(baseKeyTable().contains(key & 0x00FFFFFF));
            // Holds only if shift is the one modifier bit that may be set: 0x03070004 would give
            // 0x03000000 on the left and 0x02000000 on the right, and fail.
            EXPECT_EQ(key & 0xFF000000, key & shift);
        }
    }
}

TEST(TypedCharTable, UsAndJisDifferExactlyInTheLayoutSpecificCharacters) {
    // In each pair the US key comes first and the JIS key second. For '@' that is Shift with
    // 0x07001F against 0x07002F without Shift, so both the key and the modifier can change.
    const std::map<int, std::pair<std::uint32_t, std::uint32_t>> expected{
        {'"', {0x070034 | shift, 0x07001F | shift}},
        {'&', {0x070024 | shift, 0x070023 | shift}},
        {'\'', {0x070034, 0x070024 | shift}},
        {'(', {0x070026 | shift, 0x070025 | shift}},
        {')', {0x070027 | shift, 0x070026 | shift}},
        {'*', {0x070025 | shift, 0x070034 | shift}},
        {'+', {0x07002E | shift, 0x070033 | shift}},
        {':', {0x070033 | shift, 0x070034}},
        {'=', {0x07002E, 0x07002D | shift}},
        {'@', {0x07001F | shift, 0x07002F}},
        {'[', {0x07002F, 0x070030}},
        {'\\', {0x070031, 0x070089}},
        {']', {0x070030, 0x070032}},
        {'^', {0x070023 | shift, 0x07002E}},
        {'_', {0x07002D | shift, 0x070087 | shift}},
        {'`', {0x070035, 0x07002F | shift}},
        {'{', {0x07002F | shift, 0x070030 | shift}},
        {'|', {0x070031 | shift, 0x070089 | shift}},
        {'}', {0x070030 | shift, 0x070032 | shift}},
        {'~', {0x070035 | shift, 0x07002E | shift}},
    };
    std::map<int, std::pair<std::uint32_t, std::uint32_t>> differing;
    const auto& jis = typedCharTableFor(AppKeyboardLanguage::jp);
    for (const auto& [character, usKey] : typedCharTableFor(AppKeyboardLanguage::us)) {
        const auto jisKey = jis.find(character);
        // Has to stop the test, since the next line dereferences the iterator.
        ASSERT_NE(jisKey, jis.end()) << character;
        if (jisKey->second != usKey) {
            differing[character] = {usKey, jisKey->second};
        }
    }
    // Checks both directions: a listed character whose keys became equal fails, and so does an
    // unlisted one whose keys now differ.
    EXPECT_EQ(differing, expected);
}

TEST(AsciiKeyFor, CommonCharactersAndOutsiders) {
    // An empty optional means that no key types the character, which keeps it apart from a real
    // key value. Tab, 127 and 0x3042 are outside the table and must give that result in both
    // languages.
    const struct {
        int character;
        std::optional<std::uint32_t> us;
        std::optional<std::uint32_t> jp;
    } cases[] = {
        {'A', 0x02070004, 0x02070004},     {'z', 0x07001D, 0x07001D},
        {'0', 0x070027, 0x070027},         {'1', 0x07001E, 0x07001E},
        {'9', 0x070026, 0x070026},         {'@', 0x0207001F, 0x07002F},
        {'\n', 0x070028, 0x070028},        {' ', 0x07002C, 0x07002C},
        {'!', 0x0207001E, 0x0207001E},     {';', 0x070033, 0x070033},
        {'?', 0x02070038, 0x02070038},     {'\t', std::nullopt, std::nullopt},
        {127, std::nullopt, std::nullopt}, {0x3042, std::nullopt, std::nullopt},
    };
    // Each row is asked for both languages. Only '@' gives two different keys here, so that row
    // shows whether the language argument is used at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(asciiKeyFor(c.character, AppKeyboardLanguage::us), c.us);
        EXPECT_EQ(asciiKeyFor(c.character, AppKeyboardLanguage::jp), c.jp);
    }
}

} // namespace
} // namespace ruzedor::model
