/*
 * Checks that a keyboard configuration can be written as keymap text and read back without loss,
 * and that mistakes in the text are reported with their place. Random configurations go from
 * config to document to text and back, while tables of fixed cases pin the spelling of bindings
 * and key names in both directions or in reading alone. Further tests cover the row layout, files
 * that hold just part of a configuration, and the error messages. They share one keyboard model,
 * whose row picture decides how many bindings a written row holds, so the layer texts are built
 * from that picture instead of being typed out.
 */
#include "model/behavior/behavior_type.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keymap_text/binding_text.h"
#include "model/keymap_text/key_names.h"
#include "model/keymap_text/keymap_text_parser.h"
#include "model/keymap_text/keymap_text_writer.h"
#include "model/keymap_text/text_rows.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace ruzedor::model {
namespace {

// The expected numbers in this file, such as 6 rows, layers 0 to 7 and 32 macro steps, belong to
// the model with product code 1. Another code here would invalidate them.
const KeyboardModel& keyboard() {
    return modelByProductCode(1);
}

// The file name given here is the start of the places expected in the error cases, such as
// test.keymap:2:7.
KeymapDocument parsed(const QString& text) {
    return parseKeymapText(text, keyboard(), QStringLiteral("test.keymap"));
}

// A configuration of random bytes and random well-formed bindings, the same for the same seed.
class RandomConfigs {
public:
    // Equal seeds give equal sequences within one build, so a failing round can be repeated by
    // running the test again.
    explicit RandomConfigs(unsigned seed)
        : engine_(seed) {}

    RuzedorConfig next() {
        const KeyboardSpec& spec = keyboard().features.keyboardSpec;
        RuzedorConfig config;
        for (int layer = 0; layer < spec.layerCount; ++layer) {
            // About one layer in three gets no entry at all, so the text must also keep the
            // difference between an absent layer and one that is present.
            if (chance(3)) {
                continue;
            }
            std::vector<BehaviorRaw> bindings(static_cast<std::size_t>(spec.keymapLength));
            for (BehaviorRaw& raw : bindings) {
                raw = binding();
            }
            config.keymap.layerMap[layer] = std::move(bindings);
        }
        for (int macro = 0; macro < spec.macroCount; ++macro) {
            if (chance(2)) {
                continue;
            }
            MacroInfo info;
            // Both bounds are included, so empty macros and macros filled to the limit occur.
            info.bindings.resize(number(0, static_cast<std::uint32_t>(spec.macroBindingsMax)));
            for (BehaviorRaw& raw : info.bindings) {
                raw = binding();
            }
            // The first member is normally the number of bindings. One time in five it is an
            // arbitrary value that disagrees with them, which the text must carry as well. The
            // casts can make any of these random values negative.
            info.config = {chance(5) ? static_cast<int>(word()) : static_cast<int>(info.bindings.size()),
                           static_cast<int>(word()), static_cast<int>(word())};
            config.keymap.macroMap[macro] = std::move(info);
        }
        // The idle time is either a whole number of seconds in milliseconds or a value of zero or
        // less, so both the seconds form and odd values are exercised. The sleep time shifts a
        // 32-bit value by 31, which reaches at most 2^63 - 2^31 and so still fits a signed 64-bit
        // integer.
        config.deviceConfig = {static_cast<std::int64_t>(word()) * (chance(2) ? 1000 : -1),
                               static_cast<std::int64_t>(engine_()) << 31, chance(2)};
        return config;
    }

private:
    std::uint32_t word() { return static_cast<std::uint32_t>(engine_()); }
    // Both ends are included; chance relies on this, since number(1, 3) == 1 is true one time in
    // three.
    std::uint32_t number(std::uint32_t low, std::uint32_t high) {
        return std::uniform_int_distribution<std::uint32_t>(low, high)(engine_);
    }
    bool chance(std::uint32_t oneIn) { return number(1, oneIn) == 1; }

    // Half of them anything at all, the other half a known kind with small, key-like parameters.
    BehaviorRaw binding() {
        // The id covers the whole byte, so ids without a kind come up too. The second byte is zero
        // in seven of eight draws, because a nonzero one forces the raw form and would hide the
        // other spellings.
        if (chance(2)) {
            return BehaviorRaw{static_cast<std::uint8_t>(number(0, 255)),
                               static_cast<std::uint8_t>(chance(8) ? number(1, 255) : 0), word(), word()};
        }
        // Builds modifiers, page and usage as one value. Modifiers 0x02, page 0x070000 and usage
        // 0x33 give 0x02070033, the value of COLON. Two times in three the modifier byte is
        // multiplied to zero. The multiplication binds tighter than the bitwise or, so only that
        // byte is affected.
        const auto keyLike = [&] {
            return (number(0, 255) << 24) * (chance(3) ? 1 : 0) | (chance(2) ? 0x070000u : 0x0C0000u) |
                   number(0, 0x2A2);
        };
        // Stays within the known kinds, so many of these bindings have a readable form. Small
        // parameters run to 8, one past the last layer and macro of this keyboard, and a second
        // parameter may land on a kind that takes none.
        const auto id = static_cast<std::uint8_t>(number(0, behaviorTypeCount - 1));
        return BehaviorRaw{id, 0, chance(2) ? keyLike() : number(0, 8), chance(2) ? keyLike() : 0};
    }

    // Every draw takes from this one engine, so adding, removing or reordering a draw changes all
    // values that follow for the same seed.
    std::mt19937 engine_;
};

TEST(KeymapText, RandomConfigurationsTravelThroughTheTextByteForByte) {
    RandomConfigs configs(20240517);
    for (int round = 0; round < 300; ++round) {
        const RuzedorConfig config = configs.next();
        const KeymapDocument document = keymapDocumentOf(config);
        const QString text = writeKeymapText(document, keyboard());

        // Device settings are covered by this comparison of documents; the one after it looks at
        // the keymap alone.
        const KeymapDocument back = parsed(text);
        ASSERT_EQ(back, document) << "round " << round << "\n" << text.toStdString();
        // Applied to an empty configuration, so a binding lost on the way cannot be filled in from
        // the original.
        ASSERT_EQ(withKeymapDocument(RuzedorConfig{}, back).keymap, config.keymap) << round;
        // Writing what was read must give the same text, so that saving a file again without a
        // change leaves it as it was.
        ASSERT_EQ(writeKeymapText(back, keyboard()), text) << round;
    }
}

TEST(KeymapText, EveryKindReadsInTheFirmwareSyntax) {
    struct Case {
        const char* text;
        BehaviorRaw raw;
    };
    // Each row is used both ways, so the text must be exactly what the writer prints and not just
    // something the parser accepts. Modifiers sit in the top byte of a key value and nest from the
    // outside in: LS(RA(N1)) is 0x02 | 0x40 = 0x42 above 0x07001E. For &bt the command is the
    // first parameter and the profile the second, so BT_DISC 2 is 5 and 2.
    const Case cases[] = {
        {"&undefined", {0, 0, 0, 0}},
        {"&bl", {1, 0, 0, 0}},
        {"&bt BT_SEL 0", {2, 0, 3, 0}},
        {"&bt BT_DISC 2", {2, 0, 5, 2}},
        {"&bt BT_CLR", {2, 0, 0, 0}},
        {"&caps_word", {3, 0, 0, 0}},
        {"&ext_power", {4, 0, 0, 0}},
        {"&gresc", {5, 0, 0, 0}},
        {"&kp Q", {6, 0, 0x070014, 0}},
        {"&kp LC(C)", {6, 0, 0x01070006, 0}},
        {"&kp LS(RA(N1))", {6, 0, 0x4207001E, 0}},
        {"&kp C_VOL_UP", {6, 0, 0x0C00E9, 0}},
        {"&kp COLON", {6, 0, 0x02070033, 0}},
        {"&kp NON_US_BSLH", {6, 0, 0x070064, 0}},
        {"&kp 0x070074", {6, 0, 0x070074, 0}},
        {"&key_repeat", {7, 0, 0, 0}},
        {"&kt LCTRL", {8, 0, 0x0700E0, 0}},
        {"&lt 1 SPACE", {9, 0, 1, 0x07002C}},
        {"&macro 0", {10, 0, 0, 0}},
        {"&mt LSHIFT A", {11, 0, 0x0700E1, 0x070004}},
        {"&mo 1", {12, 0, 1, 0}},
        {"&mkp LCLK", {13, 0, 1, 0}},
        {"&none", {14, 0, 0, 0}},
        {"&out OUT_USB", {15, 0, 1, 0}},
        {"&sys_reset", {16, 0, 0, 0}},
        {"&bootloader", {17, 0, 0, 0}},
        {"&rgb_ug", {18, 0, 0, 0}},
        {"&sk LSHIFT", {19, 0, 0x0700E1, 0}},
        {"&sl 1", {20, 0, 1, 0}},
        {"&to 0", {21, 0, 0, 0}},
        {"&tog 2", {22, 0, 2, 0}},
        {"&trans", {23, 0, 0, 0}},
        {"&macro_tap", {24, 0, 0, 0}},
        {"&macro_press", {25, 0, 0, 0}},
        {"&macro_release", {26, 0, 0, 0}},
        {"&macro_tap_time 30", {27, 0, 30, 0}},
        {"&macro_wait_time 15", {28, 0, 15, 0}},
        {"&macro_pause_for_release", {29, 0, 0, 0}},
        // What no firmware-style form gives back travels raw.
        {"&raw 0x06 0x01 0x00070004 0x00000000", {6, 1, 0x070004, 0}},
        {"&raw 0x1E 0x00 0x00000001 0x00000002", {30, 0, 1, 2}},
        {"&raw 0x02 0x00 0x00000009 0x00000000", {2, 0, 9, 0}},
        {"&raw 0x02 0x00 0x00000000 0x00000004", {2, 0, 0, 4}},
        {"&raw 0x0C 0x00 0x00000001 0x00000001", {12, 0, 1, 1}},
        {"&raw 0x17 0x00 0x00000001 0x00000000", {23, 0, 1, 0}},
    };
    // Collects the ids seen, so that a kind added without a case here makes the final count fail.
    std::set<std::uint8_t> kinds;
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(bindingText(c.raw), text) << c.text;
        const auto words = text.split(QLatin1Char(' '));
        std::vector<TextWord> textWords;
        for (const QString& w : words) {
            textWords.push_back({w, 1});
        }
        EXPECT_EQ(bindingFromWords(textWords), c.raw) << c.text;
        kinds.insert(c.raw.id);
    }
    // The cases use ids 0 to 29 and the unknown id 30, so 31 distinct ids match a count of 30
    // kinds plus one.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(behaviorTypeCount) + 1) << "every kind and one unknown";
}

TEST(KeymapText, KeyNamesReadInEveryWrittenSpelling) {
    struct Case {
        const char* text;
        std::uint32_t value;
    };
    // Reading alone is checked, since several spellings share a value: RET and ENTER are both
    // 0x070028. Nested modifiers combine by bits, so LC(LS(Z)) has 0x01 | 0x02 = 0x03 in the top
    // byte. RG around a zero key leaves just 0x80 there.
    const Case cases[] = {
        {"ESC", 0x070029},
        {"RET", 0x070028},
        {"ENTER", 0x070028},
        {"LC(LS(Z))", 0x0307001D},
        {"RG(0x000000)", 0x80000000},
        {"NON_US_HASH", 0x070032},
        {"LS(SEMI)", 0x02070033},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyValueFromText(QString::fromLatin1(c.text)), c.value) << c.text;
    }
    // In order: an unknown name, a missing parenthesis, an unknown modifier, seven hex digits
    // where the cases above use six, bad hex digits, a modifier in lower case, and no text at all.
    for (const char* wrong : {"ESCAPE", "LC(A", "XX(A)", "0x1234567", "0xZZ", "lc(A)", ""}) {
        EXPECT_FALSE(keyValueFromText(QString::fromLatin1(wrong))) << wrong;
    }
}

TEST(KeymapText, LayerRowsFollowThePictureWithAlignedHalves) {
    RandomConfigs configs(7);
    RuzedorConfig config = configs.next();
    // Assigning by index creates layer 0 even if the random configuration left it out, so the
    // header searched for below is present.
    config.keymap.layerMap[0] = std::vector<BehaviorRaw>(108, BehaviorRaw{6, 0, 0x070004, 0});
    // A mod-tap is longer than its neighbours. With equal cells the halves would line up without
    // any padding, and the test would prove nothing.
    config.keymap.layerMap[0][19] = BehaviorRaw{11, 0, 0x0700E1, 0x070016};
    const QString text = writeKeymapText(keymapDocumentOf(config), keyboard());
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype open = lines.indexOf(QStringLiteral("layer 0 {"));
    ASSERT_GE(open, 0) << text.toStdString();
    const TextRows rows = textRows(keyboard());
    std::set<qsizetype> rightHalfStarts;
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        const QString& line = lines[open + 1 + static_cast<qsizetype>(r)];
        // Each binding begins with one ampersand, so counting them counts the bindings in the row.
        EXPECT_EQ(static_cast<std::size_t>(line.count(QLatin1Char('&'))), rows.rows[r].indices.size()) << r;
        qsizetype at = -1;
        // Runs leftCount + 1 times and so stops at the first binding of the right half: with two
        // keys on the left it ends at the third ampersand. The picture must have a right half in
        // each row, or the value stored would not be that column.
        for (std::size_t i = 0; i <= rows.rows[r].leftCount; ++i) {
            at = line.indexOf(QLatin1Char('&'), at + 1);
        }
        rightHalfStarts.insert(at);
    }
    // A set keeps equal columns once, so a size of one means that the right half starts in the
    // same column in each row.
    EXPECT_EQ(rightHalfStarts.size(), 1u) << text.toStdString();
    // Every slot holds a key press, so the slots without a cap are listed after the rows.
    const qsizetype afterRows = open + 1 + static_cast<qsizetype>(rows.rows.size());
    // Slot 19 holds the mod-tap, so the count works because that slot has a cap and is not listed
    // here.
    EXPECT_EQ(static_cast<std::size_t>(lines[afterRows].count(QStringLiteral("&kp A"))),
              rows.unplaced.size());
    EXPECT_TRUE(lines[afterRows].startsWith(QStringLiteral("    unplaced &kp A")))
        << lines[afterRows].toStdString();
    // The closing brace follows at once, so the unplaced bindings share a single line.
    EXPECT_EQ(lines[afterRows + 1], QStringLiteral("}"));
}

TEST(KeymapText, NamesCommentsAndPartialFilesRead) {
    QString layer;
    // Builds one full row per row of the picture: a copy shortcut, then transparent bindings, then
    // a trailing comment that the parser has to drop.
    for (const TextRow& r : textRows(keyboard()).rows) {
        QStringList cells{QStringLiteral("&kp LC(C)")};
        for (std::size_t i = 1; i < r.indices.size(); ++i) {
            cells.append(QStringLiteral("&trans"));
        }
        layer += cells.join(QLatin1Char(' ')) + QStringLiteral("  # copy\n");
    }
    // The layer name contains a number sign, which must not start a comment inside quotes. Layers
    // 0 to 2, the macros and the sleep time are left out on purpose.
    const KeymapDocument document = parsed(QStringLiteral("# mine\nlayer 3 \"Nav # keys\" {\n") + layer +
                                           QStringLiteral("}\ndevice {\n  idle 30 s # short\n}\n"));
    EXPECT_EQ(document.layerNames, (std::map<int, QString>{{3, QStringLiteral("Nav # keys")}}));
    ASSERT_TRUE(document.keymap.layerMap.contains(3));
    EXPECT_EQ(document.keymap.layerMap.at(3)[0], (BehaviorRaw{6, 0, 0x01070006, 0}));
    // The text says 30 seconds and the document holds milliseconds.
    EXPECT_EQ(document.idleTime, 30000);
    // A setting that is not written stays unset instead of becoming zero; this is what lets the
    // base value survive below.
    EXPECT_FALSE(document.sleepTime);

    RuzedorConfig base;
    base.keymap.layerMap[0] = std::vector<BehaviorRaw>(108);
    base.deviceConfig.sleepTime = 5000;
    const RuzedorConfig applied = withKeymapDocument(base, document);
    // Layer 0 of the base is kept and layer 3 is added: applying a partial file merges and does
    // not replace.
    EXPECT_EQ(applied.keymap.layerMap.size(), 2u);
    // Idle time comes from the text and sleep time from the base. The third member is set by
    // neither and keeps its default.
    EXPECT_EQ(applied.deviceConfig, (DeviceConfig{30000, 5000, true}));
}

// A layer whose every row is `cell`, `rows` rows long, each row `extra` cells longer than the keyboard's.
QString layerText(const QString& head, const QString& cell, int extra = 0, int missingRows = 0) {
    const TextRows rows = textRows(keyboard());
    QString text = head + QStringLiteral(" {\n");
    // The missing rows are added on the left rather than subtracted from the size, so the unsigned
    // arithmetic cannot wrap. With 6 rows and 1 missing, 5 are written.
    for (std::size_t r = 0; r + static_cast<std::size_t>(missingRows) < rows.rows.size(); ++r) {
        QStringList cells;
        for (std::size_t i = 0; i < rows.rows[r].indices.size() + static_cast<std::size_t>(extra); ++i) {
            cells.append(cell);
        }
        text += QStringLiteral("  ") + cells.join(QLatin1Char(' ')) + QLatin1Char('\n');
    }
    return text + QStringLiteral("}\n");
}

TEST(KeymapText, MistakesNameTheirPlaceAndTheExpectedForm) {
    struct Case {
        const char* name;
        QString text;
        // File, line and column, both counted from 1. A line from layerText is indented by two
        // spaces, so its first binding is at column 3 and the key after &kp at column 7.
        const char* where;
        // A fragment of the message is enough, so the rest of the wording may change freely.
        const char* says;
    };
    const Case cases[] = {
        {"unknown key", layerText(QStringLiteral("layer 0"), QStringLiteral("&kp ESCAPE")),
         "test.keymap:2:7:", "unknown key name 'ESCAPE'; did you mean ESC?"},
        {"unknown behavior", layerText(QStringLiteral("layer 0"), QStringLiteral("&kpp A")),
         "test.keymap:2:3:", "unknown behavior '&kpp'; expected one of &kp, &mt, &lt"},
        {"missing parameter", layerText(QStringLiteral("layer 0"), QStringLiteral("&lt 1")),
         "test.keymap:2:3:", "'&lt' expects the form &lt LAYER KEY"},
        {"row too long", layerText(QStringLiteral("layer 0"), QStringLiteral("&trans"), 1),
         "test.keymap:2:3:", "this row has"},
        {"row missing", layerText(QStringLiteral("layer 0"), QStringLiteral("&trans"), 0, 1),
         "test.keymap:7:1:", "layer 0 has 5 rows; the keyboard has 6"},
        {"layer out of range", layerText(QStringLiteral("layer 8"), QStringLiteral("&trans")),
         "test.keymap:1:7:", "this keyboard has layers 0 to 7; '8' is not one of them"},
        {"layer twice",
         layerText(QStringLiteral("layer 1"), QStringLiteral("&trans")) +
             layerText(QStringLiteral("layer 1"), QStringLiteral("&trans")),
         "test.keymap:9:7:", "layer 1 is written twice"},
        {"macro too long",
         QStringLiteral("macro 0 {\n") + QStringLiteral("&macro_tap ").repeated(33) + QStringLiteral("\n}\n"),
         "test.keymap:2:353:", "macro 0 has more steps than the 32 the keyboard holds"},
        {"macro out of range", QStringLiteral("macro 8 {\n}\n"),
         "test.keymap:1:7:", "this keyboard has macros 0 to 7"},
        {"not closed", QStringLiteral("\ndevice {\n idle 3 s\n"), "test.keymap:2:1:", "not closed"},
        {"bad unit", QStringLiteral("device {\n idle 3 h\n}\n"),
         "test.keymap:2:9:", "'h' expects the form idle SECONDS s | idle MILLISECONDS ms"},
        {"other keyboard", QStringLiteral("keyboard OTHER\n"),
         "test.keymap:1:10:", "this file is for the keyboard 'OTHER'; expected ZORADAV_ID"},
        {"stray words", QStringLiteral("\n\nlayers 0 {\n"), "test.keymap:3:1:", "expected 'keyboard NAME'"},
        {"open quote", QStringLiteral("layer 0 \"Base {\n"), "test.keymap:1:9:", "not closed with '\"'"},
        {"number too big", QStringLiteral("macro 0 {\n&macro_tap_time 4294967296\n}\n"),
         "test.keymap:2:17:", "'4294967296' is not a number from 0 to 4294967295"},
        {"no binding", layerText(QStringLiteral("layer 0"), QStringLiteral("kp")),
         "test.keymap:2:3:", "expected a binding such as &kp A, found 'kp'"},
    };
    for (const Case& c : cases) {
        try {
            parsed(c.text);
            // Reached only when parsing did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const KeymapTextError& error) {
            const QString text = error.text();
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.where))) << c.name << ": " << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << c.name << ": " << text.toStdString();
        }
    }
}

} // namespace
} // namespace ruzedor::model
