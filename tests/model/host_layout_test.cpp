// Any layout of the desktop's keymap database gives the caps its own legends and types text with
// its own keys; the keys whose meaning does not depend on the layout keep the built-in legends.
#include "model/behavior/key_action_kinds.h"
#include "model/behavior/key_presses_from_text.h"
#include "model/behavior/keycap_content.h"
#include "model/keys/host_layout.h"
#include "model/keys/host_layout_tables.h"
#include "model/keys/xkb/mo_catalog.h"
#include "model/keys/xkb/xkb_layout_list.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QtEndian>

namespace ruzedor::model {
namespace {

HostLayout layoutNamed(const char* name, AppKeyboardPlatform platform = AppKeyboardPlatform::windows) {
    return hostLayoutFromName(QString::fromUtf8(name), platform).value();
}

constexpr std::uint32_t usage(std::uint32_t id) {
    return 0x070000u | id;
}

TEST(HostLayoutName, ReadsXkbNamesAndKeepsUsAndJpBuiltIn) {
    struct Case {
        const char* text;
        std::optional<HostLayout> expected;
    };
    const Case cases[] = {
        {"de", HostLayout{AppKeyboardLanguage::us, QStringLiteral("de"), {}, AppKeyboardPlatform::windows}},
        {"us(dvorak)", HostLayout{AppKeyboardLanguage::us, QStringLiteral("us"), QStringLiteral("dvorak"),
                                  AppKeyboardPlatform::windows}},
        {"us", HostLayout::builtinLayout(AppKeyboardLanguage::us)},
        {"jp", HostLayout::builtinLayout(AppKeyboardLanguage::jp)},
        {"de(", std::nullopt},
        {"", std::nullopt},
        {"de fr", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = hostLayoutFromName(QString::fromUtf8(c.text));
        EXPECT_EQ(read, c.expected);
        if (read) {
            EXPECT_EQ(read->name(), QString::fromUtf8(c.text));
        }
    }
    EXPECT_TRUE(hostLayoutIsAvailable(layoutNamed("us(dvorak)")));
    EXPECT_FALSE(hostLayoutIsAvailable(layoutNamed("xx")));
    EXPECT_FALSE(hostLayoutIsAvailable(layoutNamed("de(nosuchvariant)")));
}

struct LegendCase {
    const char* layout;
    std::uint32_t code;
    const char* symbol;
    std::optional<const char*> sublegend;
    std::optional<const char*> altGr;
};

TEST(XkbLegends, TellingKeysOfEachLayout) {
    const LegendCase cases[] = {
        // German: Y and Z change places, ß and the umlauts take the punctuation keys, dead accents.
        // Caps show the AltGr characters keyboards print (@, \\, ², µ, €), not the arrows, quotes
        // and ligatures xkb puts on nearly every key.
        {"de", usage(0x1C), "Z", std::nullopt, std::nullopt},
        {"de", usage(0x1D), "Y", std::nullopt, std::nullopt},
        {"de", usage(0x2D), "ß", "?", "\\"},
        {"de", usage(0x2F), "Ü", std::nullopt, std::nullopt},
        {"de", usage(0x14), "Q", std::nullopt, "@"},
        {"de", usage(0x1F), "2", "\"", "²"},
        {"de", usage(0x2E), "´", "`", std::nullopt},
        {"de", usage(0x35), "^", "°", std::nullopt},
        // French: A/Q and Z/W change places, digits need Shift.
        {"fr", usage(0x04), "Q", std::nullopt, "@"},
        {"fr", usage(0x14), "A", std::nullopt, std::nullopt},
        {"fr", usage(0x1A), "Z", std::nullopt, std::nullopt},
        {"fr", usage(0x1D), "W", std::nullopt, std::nullopt},
        {"fr", usage(0x33), "M", std::nullopt, "µ"},
        {"fr", usage(0x1E), "&", "1", std::nullopt},
        // British: £ over 3, # and ~ on the key beside Enter.
        {"gb", usage(0x20), "3", "£", "³"},
        {"gb", usage(0x32), "#", "~", "`"},
        {"gb", usage(0x1F), "2", "\"", "²"},
        // Dvorak: no AltGr key, so no AltGr legends.
        {"us(dvorak)", usage(0x14), "'", "\"", std::nullopt},
        {"us(dvorak)", usage(0x16), "O", std::nullopt, std::nullopt},
        {"us(dvorak)", usage(0x2D), "[", "{", std::nullopt},
        // The ISO keys: beside Left Shift (< > and, on German, AltGr |) and beside Enter.
        {"de", usage(0x64), "<", ">", "|"},
        {"fr", usage(0x64), "<", ">", "|"},
        {"es", usage(0x64), "<", ">", "|"},
        {"gb", usage(0x64), "\\", "|", std::nullopt},
        {"de", usage(0x32), "#", "'", std::nullopt},
        {"fr", usage(0x32), "*", "µ", "`"},
        {"es", usage(0x32), "Ç", std::nullopt, "}"},
        // Keys whose meaning does not depend on the layout keep the built-in legends.
        {"de", usage(0x28), "Enter", std::nullopt, std::nullopt},
        {"fr", usage(0x3A), "F1", std::nullopt, std::nullopt},
        {"de", usage(0x52), "↑", std::nullopt, std::nullopt},
        {"de", usage(0x55), "*", std::nullopt, std::nullopt},
        {"de", 0x0C00E9, "VolUp", std::nullopt, std::nullopt},
    };
    for (const LegendCase& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.code));
        const HidKey* key = keyTableFor(layoutNamed(c.layout)).find(c.code);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->symbol.toStdString(), c.symbol);
        EXPECT_EQ(key->sublegend.value_or(QString()).toStdString(), c.sublegend.value_or(""));
        EXPECT_EQ(key->altGrLegend.value_or(QString()).toStdString(), c.altGr.value_or(""));
    }
    // The tooltip still names an AltGr character the cap leaves out.
    EXPECT_TRUE(
        keyTableFor(layoutNamed("de")).find(usage(0x1C))->description.contains(QStringLiteral("AltGr ←")));
}

// The ISO keys type what other keys type on some layouts (on German the backslash key's usage types
// # as Non-US # does); their descriptions still say which key they are.
TEST(XkbLegends, IsoKeysAreNamedByTheirPlace) {
    const HidKeyTable& german = keyTableFor(layoutNamed("de"));
    EXPECT_EQ(german.find(usage(0x31))->symbol, german.find(usage(0x32))->symbol);
    EXPECT_NE(german.find(usage(0x31))->description, german.find(usage(0x32))->description);
    EXPECT_TRUE(german.find(usage(0x32))->description.contains(QStringLiteral("Non-US #")));
    EXPECT_TRUE(german.find(usage(0x64))->description.contains(QStringLiteral("102")));
    const auto suggested = keySuggestions(german, QStringLiteral("<"));
    ASSERT_FALSE(suggested.empty());
    EXPECT_EQ(suggested.front().code, usage(0x64));
}

TEST(XkbLegends, OnlyLayoutKeysDifferFromTheUsTableAndThePlatformNamesTheModifiers) {
    const HidKeyTable& us = keyTableFor(AppKeyboardLanguage::us, AppKeyboardPlatform::windows);
    const HidKeyTable& german = keyTableFor(layoutNamed("de"));
    ASSERT_EQ(german.size(), us.size());
    for (std::size_t i = 0; i < us.size(); ++i) {
        const HidKey& before = us.entries()[i];
        const HidKey& after = german.entries()[i];
        EXPECT_EQ(after.code, before.code);
        const bool layoutKey =
            (before.code >= usage(0x04) && before.code <= usage(0x38) && before.code != usage(0x28) &&
             before.code != usage(0x29) && before.code != usage(0x2A) && before.code != usage(0x2B) &&
             before.code != usage(0x2C)) ||
            before.code == 0x02070033 || before.code == usage(0x87) || before.code == usage(0x89) ||
            before.code == usage(0x64);
        if (!layoutKey) {
            EXPECT_EQ(after, before) << before.toString().toStdString();
        }
    }
    EXPECT_EQ(keyTableFor(layoutNamed("de", AppKeyboardPlatform::macOs)).find(usage(0xE3))->symbol,
              QStringLiteral("Command"));
    EXPECT_EQ(&keyTableFor(layoutNamed("de")), &german);
}

TEST(XkbLegends, CapShowsShiftedAboveAndAltGrBesideTheBaseCharacter) {
    const HidKeyTable& german = keyTableFor(layoutNamed("de"));
    const auto legend = [&german](std::uint32_t code) {
        return keycapContent(KeyPressBehavior{KeyStroke{code, 0}}, german).legend;
    };
    EXPECT_EQ(legend(usage(0x14)), QStringLiteral("Q  @"));
    EXPECT_EQ(legend(usage(0x2D)), QStringLiteral("?\nß  \\"));
    // Z's third level is an arrow, which only the tooltip names.
    EXPECT_EQ(legend(usage(0x1C)), QStringLiteral("Z"));
    EXPECT_EQ(legend(usage(0x10)), QStringLiteral("M  µ"));
    EXPECT_EQ(legend(usage(0x28)), QStringLiteral("Enter"));
}

std::vector<Behavior> presses(std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> keys) {
    std::vector<Behavior> list;
    for (const auto& [id, mods] : keys) {
        list.emplace_back(KeyPressBehavior{KeyStroke{usage(id), mods}});
    }
    return list;
}

TEST(XkbTypedText, EachLayoutTypesWithItsOwnKeys) {
    constexpr std::uint8_t shift = modifier::leftShift;
    constexpr std::uint8_t altGr = modifier::rightAlt;
    struct Case {
        const char* layout;
        QString text;
        std::vector<Behavior> expected;
    };
    const Case cases[] = {
        {"de", QStringLiteral("Grüße"), presses({{0x0A, shift}, {0x15, 0}, {0x2F, 0}, {0x2D, 0}, {0x08, 0}})},
        {"de", QStringLiteral("zy@€"), presses({{0x1C, 0}, {0x1D, 0}, {0x14, altGr}, {0x08, altGr}})},
        {"de", QStringLiteral("\"?\n"), presses({{0x1F, shift}, {0x2D, shift}, {0x28, 0}})},
        {"fr", QStringLiteral("aw1é"), presses({{0x14, 0}, {0x1D, 0}, {0x1E, shift}, {0x1F, 0}})},
        {"gb", QStringLiteral("£@\""), presses({{0x20, shift}, {0x34, shift}, {0x1F, shift}})},
        {"us(dvorak)", QStringLiteral("so "), presses({{0x33, 0}, {0x16, 0}, {0x2C, 0}})},
        // The ISO key beside Left Shift types what no other key does, and only that: Dvorak's <
        // stays on its own key though the pc105 keyboard has < there too.
        {"de", QStringLiteral("<>|"), presses({{0x64, 0}, {0x64, shift}, {0x64, altGr}})},
        {"es", QStringLiteral("<>"), presses({{0x64, 0}, {0x64, shift}})},
        {"gb", QStringLiteral("\\|#"), presses({{0x64, 0}, {0x64, shift}, {0x31, 0}})},
        {"us(dvorak)", QStringLiteral("<"), presses({{0x1A, shift}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.text.toStdString());
        const TextKeyPresses typed = textKeyPresses(c.text, layoutNamed(c.layout));
        EXPECT_EQ(typed.presses, c.expected);
        EXPECT_EQ(typed.untypable, QString());
    }
}

// A character chosen by name is the key and the modifiers that type it on the layout; the key code
// box offers it so when it needs modifiers and no key has the character as its own legend.
TEST(XkbTypedText, OneCharacterGivesItsKeyAndModifiers) {
    const std::optional<KeyStroke> none;
    const struct {
        const char* layout;
        const char* text;
        std::optional<KeyStroke> typing;
        std::optional<KeyStroke> suggested;
    } cases[] = {
        {"de", "@", KeyStroke{usage(0x14), modifier::rightAlt}, KeyStroke{usage(0x14), modifier::rightAlt}},
        {"de", "|", KeyStroke{usage(0x64), modifier::rightAlt}, KeyStroke{usage(0x64), modifier::rightAlt}},
        {"de", "?", KeyStroke{usage(0x2D), modifier::leftShift}, KeyStroke{usage(0x2D), modifier::leftShift}},
        {"us", "!", KeyStroke{usage(0x1E), modifier::leftShift}, KeyStroke{usage(0x1E), modifier::leftShift}},
        // Typed without modifiers, or keys of their own: the < key on German, A, the colon entry.
        {"de", "z", KeyStroke{usage(0x1C), 0}, none},
        {"de", "<", KeyStroke{usage(0x64), 0}, none},
        {"us", "A", KeyStroke{usage(0x04), modifier::leftShift}, none},
        {"us", ":", KeyStroke{usage(0x33), modifier::leftShift}, none},
        // Not one character the layout types.
        {"de", "あ", none, none},
        {"de", "@@", none, none},
        {"de", "", none, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.text);
        const HostLayout layout = layoutNamed(c.layout);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(keyTypingCharacter(text, layout), c.typing);
        EXPECT_EQ(characterSuggestion(keyTableFor(layout), layout, text), c.suggested);
    }
}

TEST(XkbTypedText, CharactersTheLayoutCannotTypeAreNamedOnceAndNotTyped) {
    const TextKeyPresses german = textKeyPresses(QStringLiteral("aあ😀bあ"), layoutNamed("de"));
    EXPECT_EQ(german.presses, presses({{0x04, 0}, {0x05, 0}}));
    EXPECT_EQ(german.untypable, QStringLiteral("あ😀"));
    // The US table has no £; British has.
    EXPECT_EQ(textKeyPresses(QStringLiteral("£"), HostLayout{}).untypable, QStringLiteral("£"));
}

TEST(XkbLayoutList, ReadsLayoutsAndVariantsWithTheirUntranslatedDescriptions) {
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<xkbConfigRegistry version="1.1">
  <modelList><model><configItem><name>pc105</name><description>Generic</description></configItem></model></modelList>
  <layoutList>
    <layout>
      <configItem><name>de</name><shortDescription>de</shortDescription>
        <description>German</description><description xml:lang="fr">Allemand</description></configItem>
      <variantList>
        <variant><configItem><name>nodeadkeys</name><description>German (no dead keys)</description></configItem></variant>
      </variantList>
    </layout>
    <layout><configItem><name>gb</name><description>English (UK)</description></configItem></layout>
  </layoutList>
</xkbConfigRegistry>)";
    QBuffer buffer(&xml);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const std::vector<XkbLayoutEntry> expected{
        {QStringLiteral("de"), QStringLiteral("German")},
        {QStringLiteral("de(nodeadkeys)"), QStringLiteral("German (no dead keys)")},
        {QStringLiteral("gb"), QStringLiteral("English (UK)")},
    };
    EXPECT_EQ(readXkbLayoutList(buffer), expected);
    const XkbLayoutEntry noDeadKeys = expected.at(1);
    EXPECT_TRUE(matchesLayoutSearch(noDeadKeys, QStringLiteral("german DEAD")));
    EXPECT_TRUE(matchesLayoutSearch(noDeadKeys, QStringLiteral("de(nodead")));
    EXPECT_TRUE(matchesLayoutSearch(noDeadKeys, QStringLiteral("  ")));
    EXPECT_FALSE(matchesLayoutSearch(noDeadKeys, QStringLiteral("german french")));
    const auto& installed = installedXkbLayouts();
    ASSERT_NE(findXkbLayout(installed, QStringLiteral("us(dvorak)")), nullptr);
    EXPECT_EQ(findXkbLayout(installed, QStringLiteral("de"))->description, QStringLiteral("German"));
}

// A gettext catalog of `messages` (English, translation) in either byte order, with the header
// entry every catalog starts with.
QByteArray moFile(const std::vector<std::pair<QByteArray, QByteArray>>& messages, bool littleEndian) {
    std::vector<std::pair<QByteArray, QByteArray>> entries{
        {QByteArray(), QByteArrayLiteral("Language: xx\n")}};
    entries.insert(entries.end(), messages.begin(), messages.end());
    const auto count = static_cast<quint32>(entries.size());
    QByteArray words;
    const auto put = [&words, littleEndian](quint32 value) {
        char bytes[4];
        littleEndian ? qToLittleEndian(value, bytes) : qToBigEndian(value, bytes);
        words.append(bytes, 4);
    };
    // The header, then the table of English texts and the table of translations (length and offset
    // of each), then the texts.
    const quint32 originals = 28;
    const quint32 translations = originals + count * 8;
    const quint32 stringsStart = translations + count * 8;
    std::vector<quint32> tables;
    QByteArray strings;
    for (const bool translated : {false, true}) {
        for (const auto& [english, text] : entries) {
            const QByteArray& string = translated ? text : english;
            tables.push_back(static_cast<quint32>(string.size()));
            tables.push_back(stringsStart + static_cast<quint32>(strings.size()));
            strings.append(string).append('\0');
        }
    }
    for (const quint32 word : {0x950412deu, 0u, count, originals, translations, 0u, 0u}) {
        put(word);
    }
    for (const quint32 word : tables) {
        put(word);
    }
    return words + strings;
}

TEST(XkbLayoutList, DescriptionsComeInTheCatalogsLanguageAndAreFoundByEitherName) {
    for (const bool littleEndian : {true, false}) {
        SCOPED_TRACE(littleEndian ? "little endian" : "big endian");
        QByteArray bytes = moFile(
            {{"German", "Deutsch"}, {"German (no dead keys)", "Deutsch (ohne Akzenttasten)"}}, littleEndian);
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const MoCatalog catalog = MoCatalog::read(buffer);
        const std::vector<XkbLayoutEntry> layouts =
            translatedLayouts({{QStringLiteral("de"), QStringLiteral("German")},
                               {QStringLiteral("de(nodeadkeys)"), QStringLiteral("German (no dead keys)")},
                               {QStringLiteral("gb"), QStringLiteral("English (UK)")}},
                              catalog);
        EXPECT_EQ(layouts.at(0).shownDescription(), QStringLiteral("Deutsch"));
        EXPECT_EQ(layouts.at(1).shownDescription(), QStringLiteral("Deutsch (ohne Akzenttasten)"));
        // Without a translation the English description shows.
        EXPECT_EQ(layouts.at(2).shownDescription(), QStringLiteral("English (UK)"));
        EXPECT_TRUE(matchesLayoutSearch(layouts.at(1), QStringLiteral("deutsch akzent")));
        EXPECT_TRUE(matchesLayoutSearch(layouts.at(1), QStringLiteral("german")));
    }
    // A file that is not a catalog, or one cut short, translates nothing and reads no further.
    QByteArray junk = QByteArrayLiteral("not a catalog at all, not at all");
    QBuffer junkBuffer(&junk);
    ASSERT_TRUE(junkBuffer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(MoCatalog::read(junkBuffer).isEmpty());
    QByteArray cut = moFile({{"German", "Deutsch"}}, true).left(40);
    QBuffer cutBuffer(&cut);
    ASSERT_TRUE(cutBuffer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(MoCatalog::read(cutBuffer).isEmpty());
}

TEST(XkbLayoutList, InstalledLayoutsComeInEachLanguageXkeyboardConfigTranslates) {
    struct Case {
        const char* tag;
        const char* german;
    };
    for (const Case& c :
         {Case{"de", "Deutsch"}, Case{"fr", "Allemand"}, Case{"es", "Alemán"}, Case{"pt_BR", "Alemão"},
          Case{"zh_CN", "德语"}, Case{"ko", "독일어"}, Case{"en", "German"}}) {
        SCOPED_TRACE(c.tag);
        const XkbLayoutEntry* german =
            findXkbLayout(installedXkbLayoutsIn(QString::fromLatin1(c.tag)), QStringLiteral("de"));
        ASSERT_NE(german, nullptr);
        EXPECT_EQ(german->shownDescription(), QString::fromUtf8(c.german));
        EXPECT_EQ(german->description, QStringLiteral("German"));
        // Spanish holds "á" decomposed; the list shows and searches it composed, as typed.
        EXPECT_TRUE(matchesLayoutSearch(*german, QString::fromUtf8(c.german).toLower()));
    }
}

} // namespace
} // namespace ruzedor::model
