/*
 * Checks how text becomes key presses on a US or a Japanese keyboard. A table pairs text and
 * language with the expected behaviors, which press builds from short ids by adding the keyboard
 * usage page. A last test follows one press into its raw form.
 */
#include "model/behavior/behavior_codec.h"
#include "model/behavior/key_presses_from_text.h"

#include <gtest/gtest.h>
#include <vector>

namespace ruzedor::model {
namespace {

constexpr std::uint32_t usage(std::uint32_t id) {
    return 0x070000u | id;
}
constexpr std::uint8_t shift = modifier::leftShift;

Behavior press(std::uint32_t usageId, std::uint8_t mods = 0) {
    return KeyPressBehavior{KeyStroke{usage(usageId), mods}};
}

TEST(KeyPressesFromText, EachLanguageTypesWithItsOwnKeys) {
    struct Case {
        const char* name;
        AppKeyboardLanguage language;
        QString text;
        std::vector<Behavior> expected;
    };
    // The same character can need another key or modifier: @ is Shift with 0x1F on US but 0x2F
    // alone on JIS. Kana and emoji drop out without ending the run, so b and c around the emoji
    // still come through.
    const Case cases[] = {
        {"letters and shifted digit",
         AppKeyboardLanguage::jp,
         QStringLiteral("a!"),
         {press(0x04), press(0x1E, shift)}},
        {"at sign on us", AppKeyboardLanguage::us, QStringLiteral("@"), {press(0x1F, shift)}},
        {"at sign on jis", AppKeyboardLanguage::jp, QStringLiteral("@"), {press(0x2F)}},
        {"double quote on us", AppKeyboardLanguage::us, QStringLiteral("\""), {press(0x34, shift)}},
        {"double quote on jis", AppKeyboardLanguage::jp, QStringLiteral("\""), {press(0x1F, shift)}},
        {"capital, space and line feed",
         AppKeyboardLanguage::us,
         QStringLiteral("Z \n"),
         {press(0x1D, shift), press(0x2C), press(0x28)}},
        {"kana and emoji are skipped",
         AppKeyboardLanguage::jp,
         QStringLiteral("あb😀c"),
         {press(0x05), press(0x06)}},
        {"empty text", AppKeyboardLanguage::us, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keyPressesFromText(c.text, c.language), c.expected);
    }
}

TEST(KeyPressesFromText, KeyPressesStoreTheTypedKeyValue) {
    const auto presses = keyPressesFromText(QStringLiteral("A"), AppKeyboardLanguage::us);
    ASSERT_EQ(presses.size(), 1u);
    // The modifiers sit in the top byte: 0x02 moved up by 24 bits and joined to usage 0x070004
    // gives 0x02070004.
    EXPECT_EQ(toRaw(presses.front()), (BehaviorRaw{6, 0, usage(0x04) | 0x02000000u, 0}));
}

} // namespace
} // namespace ruzedor::model
