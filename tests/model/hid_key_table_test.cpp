// The key tables decide which legends the key caps show for the declared host keyboard; the
// derived tables must change only the listed entries and keep the base order.
#include "model/keys/hid_key_table.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

using model::AppKeyboardLanguage;
using model::AppKeyboardPlatform;

// Keeps table order and any duplicates, since the tests below check both.
std::vector<std::uint32_t> codesOf(const HidKeyTable& table) {
    std::vector<std::uint32_t> codes;
    for (const HidKey& key : table.entries()) {
        codes.push_back(key.code);
    }
    return codes;
}

// Two kinds of absence: no symbol means that the table lacks the code altogether, while no
// sublegend means that the entry exists with a single legend.
struct LegendCase {
    AppKeyboardLanguage language;
    AppKeyboardPlatform platform;
    std::uint32_t code;
    std::optional<const char*> symbol; // none: the table has no entry
    std::optional<const char*> sublegend;
};

TEST(KeyTables, LegendsFollowLanguageAndPlatform) {
    using L = AppKeyboardLanguage;
    using P = AppKeyboardPlatform;
    // Codes recur across languages and platforms on purpose. 0x0700E3, for example, is Command
    // only for jp on macOS and GUI in the three other combinations, so an override that leaks into
    // another table is caught.
    const LegendCase cases[] = {
        {L::us, P::windows, 0x0700E3, "GUI", std::nullopt},
        {L::us, P::macOs, 0x0700E3, "GUI", std::nullopt},
        {L::us, P::macOs, 0x0C029D, "Next Keyboard Layout", std::nullopt},
        {L::jp, P::macOs, 0x0700E3, "Command", std::nullopt},
        {L::jp, P::macOs, 0x0700E6, "Option", std::nullopt},
        {L::jp, P::macOs, 0x070091, "英数", std::nullopt},
        {L::jp, P::macOs, 0x070090, "かな", std::nullopt},
        {L::jp, P::macOs, 0x0C029D, "Globe", std::nullopt},
        {L::jp, P::windows, 0x0700E3, "GUI", std::nullopt},
        {L::us, P::windows, 0x07001F, "2", "@"},
        {L::jp, P::windows, 0x07001F, "2", "\""},
        {L::jp, P::windows, 0x070035, "E/J", std::nullopt},
        {L::jp, P::windows, 0x070027, "0", std::nullopt},
        {L::us, P::windows, 0x070031, "\\", "|"},
        {L::jp, P::windows, 0x070031, std::nullopt, std::nullopt},
        {L::jp, P::windows, 0x02070033, std::nullopt, std::nullopt},
        {L::jp, P::macOs, 0x070031, std::nullopt, std::nullopt},
        {L::us, P::windows, 0x02070033, ":", std::nullopt},
        {L::us, P::windows, 0x070000, std::nullopt, std::nullopt},
        // The ISO keys are on every table, as a Windows US host types them.
        {L::us, P::windows, 0x070064, "\\", "|"},
        {L::us, P::macOs, 0x070064, "\\", "|"},
        {L::jp, P::windows, 0x070064, "\\", "|"},
        {L::jp, P::macOs, 0x070064, "\\", "|"},
        {L::us, P::windows, 0x070032, "#", "~"},
    };
    for (const LegendCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << std::hex << c.code << " language " << int(c.language)
                                        << " platform " << int(c.platform));
        const auto entry = refHidKey(c.code, c.language, c.platform);
        // Must stop the test on a mismatch, because the symbol of the case is dereferenced once
        // the entry is known to exist.
        ASSERT_EQ(entry.has_value(), c.symbol.has_value());
        if (!entry) {
            continue;
        }
        EXPECT_EQ(entry->symbol.toStdString(), *c.symbol);
        EXPECT_EQ(entry->sublegend.has_value(), c.sublegend.has_value());
        // A mismatch in presence was already recorded above; this guard only prevents
        // dereferencing an empty optional.
        if (entry->sublegend && c.sublegend) {
            EXPECT_EQ(entry->sublegend->toStdString(), *c.sublegend);
        }
    }
}

TEST(KeyTables, JisTableKeepsTheBaseOrderWithoutTheRemovedKeys) {
    // The expectation is derived from the base table, so a key added there does not require a
    // change here. Erasing keeps the remaining codes in order, which makes the comparison one of
    // order as well as of content.
    std::vector<std::uint32_t> expected = codesOf(baseKeyTable());
    std::erase(expected, 0x070031u);
    std::erase(expected, 0x02070033u);
    const auto& jisWindows = keyTableFor(AppKeyboardLanguage::jp, AppKeyboardPlatform::windows);
    EXPECT_EQ(codesOf(jisWindows), expected);
    // The macOS entries replace existing codes only, so the order is the same again.
    EXPECT_EQ(codesOf(keyTableFor(AppKeyboardLanguage::jp, AppKeyboardPlatform::macOs)), expected);
}

TEST(KeyTables, JisTableChangesOnlyTheJisEntries) {
    // Every code that the jp Windows table redefines. An override added to that table must be
    // added here too, or the comparison below fails for it.
    const std::vector<std::uint32_t> jisCodes{0x070089, 0x070087, 0x070034, 0x070033, 0x070032, 0x070030,
                                              0x07002F, 0x07002E, 0x07002D, 0x070035, 0x070027, 0x070026,
                                              0x070025, 0x070024, 0x070023, 0x07001F};
    const auto& jis = keyTableFor(AppKeyboardLanguage::jp, AppKeyboardPlatform::windows);
    // Walks only the entries the derived table still has, so the two removed codes never come up;
    // the previous test covers them.
    for (const HidKey& key : jis.entries()) {
        const bool listed = std::find(jisCodes.begin(), jisCodes.end(), key.code) != jisCodes.end();
        // The base entry must exist, since the derived table replaces and removes keys but adds no
        // new code.
        const HidKey* base = baseKeyTable().find(key.code);
        ASSERT_NE(base, nullptr) << key.toString().toStdString();
        // 0x070087 is listed but keeps its base legends; only its description changes.
        EXPECT_EQ(*base == key, !listed) << key.toString().toStdString();
    }
}

TEST(KeyTables, UsMacOsIsTheBaseTable) {
    // Compares whole tables, so a macOS override for the us layout would show up in any entry.
    EXPECT_EQ(keyTableFor(AppKeyboardLanguage::us, AppKeyboardPlatform::macOs), baseKeyTable());
}

TEST(KeyTables, BaseTableCodesAreUniqueAndStartWithTheLetters) {
    const auto codes = codesOf(baseKeyTable());
    // Sorting a copy brings equal codes together, which adjacent_find needs to see duplicates. The
    // original stays unsorted for the checks of the first and last entry.
    auto sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), 0x070004u);
    EXPECT_EQ(codes.back(), 0x0C029Du);
    // A fixed size: adding or removing a base key means updating this number, and the last code
    // above if the key goes at the end.
    EXPECT_EQ(baseKeyTable().size(), 145u);
}

TEST(HidKeyTableDerive, ReplacesInPlaceAppendsNewCodesAndRemoves) {
    const HidKeyTable parent({{1, QStringLiteral("one"), {}, {}, {}},
                              {2, QStringLiteral("two"), {}, {}, {}},
                              {3, QStringLiteral("three"), {}, {}, {}}});
    // The first list replaces or adds entries, the second removes codes. Code 2 is replaced, 9 is
    // new, 1 is removed, and 42, which the parent lacks, must be ignored.
    const HidKeyTable child = parent.derive(
        {{2, QStringLiteral("TWO"), {}, {}, {}}, {9, QStringLiteral("nine"), {}, {}, {}}}, {1, 42});
    // From 1, 2, 3 the removal leaves 2, 3 and the new 9 goes last; the replaced 2 keeps its place
    // instead of moving to the end.
    EXPECT_EQ(codesOf(child), (std::vector<std::uint32_t>{2, 3, 9}));
    EXPECT_EQ(child.find(2)->symbol.toStdString(), "TWO");
    EXPECT_EQ(child.find(1), nullptr);
    // Deriving must work on a copy, because the parent goes on serving as a table of its own.
    EXPECT_EQ(parent.find(2)->symbol.toStdString(), "two");
}

TEST(HidKey, PrintedForm) {
    const HidKey key{0x07001E,
                     QStringLiteral("1"),
                     QStringLiteral("!"),
                     {QStringLiteral("NUMBER_1"), QStringLiteral("N1")},
                     QStringLiteral("1 and ! [Exclamation]")};
    // The code is printed in decimal: 0x07001E is 458752 + 30 = 458782. The names are joined by
    // commas inside brackets, and the text is compared whole, spaces included.
    EXPECT_EQ(key.toString().toStdString(),
              "HidKey(code: 458782, symbol: 1, sublegend: !, zmkNames: [NUMBER_1, N1], description: 1 and ! "
              "[Exclamation])");
}

} // namespace
} // namespace ruzedor::model
