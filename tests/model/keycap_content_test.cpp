// What a key cap shows decides whether the user can read a layer at a glance: caption, legend
// lines, the warning instead of a legend, and the modifier marker.
#include "model/behavior/keycap_content.h"
#include "model/keys/hid_key_table.h"

#include <functional>
#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

using model::AppKeyboardLanguage;
using model::AppKeyboardPlatform;

// HID key codes with the usage page in the upper 16 bits and the usage in the lower: 0x070004 is
// page 0x07, usage 0x04. Modifiers are not part of them; a key stroke carries those as its second
// member.
constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t key1 = 0x07001E;
constexpr std::uint32_t keyBackslash = 0x070031;
constexpr std::uint32_t leftShiftKey = 0x0700E1;

const HidKeyTable& usTable() {
    return keyTableFor(AppKeyboardLanguage::us, AppKeyboardPlatform::windows);
}
const HidKeyTable& jpTable() {
    return keyTableFor(AppKeyboardLanguage::jp, AppKeyboardPlatform::windows);
}

// Expected legends are read from the table, so a changed symbol does not break them. The code must
// be in the US table, because the lookup result is dereferenced directly.
QString symbolOf(std::uint32_t code) {
    return usTable().find(code)->symbol;
}

struct ContentCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters and digits.
    const char* name;
    Behavior behavior;
    // A function rather than a reference, so the table is fetched when the test runs and not while
    // the parameter list is built. The expected content is deferred for the same reason, as some
    // cases look up symbols.
    std::function<const HidKeyTable&()> table;
    std::function<KeycapContent()> expected;
};

class KeycapContentRules : public testing::TestWithParam<ContentCase> {};

TEST_P(KeycapContentRules, FollowTheCapRules) {
    const ContentCase& c = GetParam();
    const KeycapContent content = keycapContent(c.behavior, c.table());
    const KeycapContent expected = c.expected();
    // Compared as std::string so that a mismatch prints as readable text.
    EXPECT_EQ(content.caption.toStdString(), expected.caption.toStdString());
    EXPECT_EQ(content.legend.toStdString(), expected.legend.toStdString());
    EXPECT_EQ(content.warning, expected.warning);
    EXPECT_EQ(content.modifierMarker, expected.modifierMarker);
}

INSTANTIATE_TEST_SUITE_P(
    Behaviors, KeycapContentRules,
    testing::Values(
        ContentCase{"LayerTapShowsLayerCaptionAndKeySymbol", LayerTapBehavior{1, {keyA, 0}}, usTable,
                    [] {
                        // Members in order: caption, legend, warning, modifier marker. The layer
                        // goes into the caption, which leaves the legend to the tap key alone.
                        return KeycapContent{QStringLiteral("lt(1)"), QStringLiteral("A"), false, false};
                    }},
        ContentCase{
            "KeyPressWithSublegendShowsTwoLinesAndNoCaption", KeyPressBehavior{{key1, 0}}, usTable,
            [] {
                const HidKey& one = *usTable().find(key1);
                // The sublegend comes first, on the upper line. A plain key press has no caption,
                // which leaves room for two lines.
                return KeycapContent{{}, *one.sublegend + QLatin1Char('\n') + one.symbol, false, false};
            }},
        ContentCase{"OtherKindsShowTheSymbolWithoutSublegend", KeyToggleBehavior{{key1, 0}}, usTable,
                    [] {
                        // Same key as in the case above, but the caption takes the place of the
                        // second line, so the sublegend is dropped.
                        return KeycapContent{QStringLiteral("kt"), symbolOf(key1), false, false};
                    }},
        ContentCase{"ShiftedKeyPressShowsTheMarker", KeyPressBehavior{{keyA, modifier::leftShift}}, usTable,
                    [] {
                        // The modifier does not change the legend: Shift+A still reads A, and only
                        // the marker tells the two apart.
                        return KeycapContent{{}, QStringLiteral("A"), false, true};
                    }},
        ContentCase{"ModTapShowsBothSymbols", ModTapBehavior{{leftShiftKey, 0}, {keyA, 0}}, usTable,
                    [] {
                        // Hold key first, then the tap key, separated by one space.
                        return KeycapContent{QStringLiteral("mt"),
                                             symbolOf(leftShiftKey) + QStringLiteral(" A"), false, false};
                    }},
        ContentCase{"ModifiersOnTheTapKeyShowTheMarker",
                    ModTapBehavior{{leftShiftKey, 0}, {keyA, modifier::rightAlt}}, usTable,
                    [] {
                        // The hold stroke has no modifiers here, so the marker comes from the tap
                        // stroke alone.
                        return KeycapContent{QStringLiteral("mt"),
                                             symbolOf(leftShiftKey) + QStringLiteral(" A"), false, true};
                    }},
        ContentCase{"UndefinedShowsTheWarning", UndefinedBehavior{}, usTable,
                    [] {
                        return KeycapContent{{}, {}, true, false};
                    }},
        ContentCase{"UnknownKeyShowsTheWarning", KeyPressBehavior{{0, 0}}, usTable,
                    [] {
                        // Code 0 names no key. The caption stays empty as for other key presses,
                        // so the warning is all the cap shows.
                        return KeycapContent{{}, {}, true, false};
                    }},
        ContentCase{"LayerOutOfRangeShowsTheWarning", MomentaryLayerBehavior{9}, usTable,
                    [] {
                        // The caption still names the rejected layer, so the user can see which
                        // number is wrong.
                        return KeycapContent{QStringLiteral("mo(9)"), {}, true, false};
                    }},
        ContentCase{"KeyMissingFromTheLegendTableHasNoLegendButIsValid", KeyPressBehavior{{keyBackslash, 0}},
                    jpTable,
                    [] {
                        // The Japanese table has no entry for this code, yet the key itself is
                        // known. A missing legend must therefore stay a blank cap and not turn
                        // into the warning that code 0 gives.
                        return KeycapContent{{}, {}, false, false};
                    }},
        ContentCase{"ParameterlessKindShowsItsCaptionOnly", TransparentBehavior{}, usTable,
                    [] {
                        return KeycapContent{QStringLiteral("▽"), {}, false, false};
                    }},
        // Kinds without a key show their command as a short legend that fits a cap.
        ContentCase{"ProfileSelectShowsTheProfile", BluetoothBehavior{BluetoothCommand::select, 1}, usTable,
                    [] {
                        // Selecting is the one Bluetooth command here shown without its word: the
                        // profile number alone stands for it.
                        return KeycapContent{{}, QStringLiteral("BT 1"), false, false};
                    }},
        ContentCase{"BluetoothCommandShowsItsWord", BluetoothBehavior{BluetoothCommand::clear, 0}, usTable,
                    [] {
                        return KeycapContent{{}, QStringLiteral("BT CLR"), false, false};
                    }},
        ContentCase{"DisconnectShowsItsWordAndProfile", BluetoothBehavior{BluetoothCommand::disconnect, 2},
                    usTable,
                    [] {
                        // Disconnect needs both word and number, or it would read like the
                        // selection of profile 2.
                        return KeycapContent{{}, QStringLiteral("BT DISC 2"), false, false};
                    }},
        ContentCase{"OutputShowsItsWord", OutputsBehavior{OutputsCommand::usb}, usTable,
                    [] {
                        return KeycapContent{{}, QStringLiteral("OUT USB"), false, false};
                    }},
        ContentCase{"MacroShowsItsNumber", MacroBehavior{3}, usTable,
                    [] {
                        return KeycapContent{{}, QStringLiteral("MACRO 3"), false, false};
                    }},
        ContentCase{"OutOfRangeProfileKeepsTheCaptionBesideTheWarning",
                    BluetoothBehavior{BluetoothCommand::select, 7}, usTable,
                    [] {
                        // A valid profile moves the command into the legend and leaves the caption
                        // empty. With the warning in the legend's place, the caption has to carry
                        // the command and the bad number.
                        return KeycapContent{QStringLiteral("bt SEL(7)"), {}, true, false};
                    }},
        ContentCase{"LongKeyNameShowsItsCapForm", KeyPressBehavior{{0x0C0070, 0}}, usTable,
                    [] {
                        // The key is on the consumer page, 0x0C. The legend ends in the minus sign
                        // U+2212, not the ASCII hyphen, so the escape keeps the two from being
                        // confused.
                        return KeycapContent{{}, QStringLiteral("Bri\u2212"), false, false};
                    }}),
    [](const testing::TestParamInfo<ContentCase>& info) { return info.param.name; });

} // namespace
} // namespace ruzedor::model
