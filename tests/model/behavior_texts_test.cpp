// Labels appear on key caps and in log lines, tooltips and help texts in the user's language;
// each case checks the exact text in English and in Japanese.
#include "base/app_locale.h"
#include "behavior_test_printers.h"
#include "model/behavior/behavior_codec.h"
#include "model/behavior/behavior_command_texts.h"
#include "model/behavior/behavior_help.h"
#include "model/behavior/behavior_labels.h"
#include "model/behavior/behavior_tooltip.h"
#include "model/keys/hid_key_table.h"

#include <functional>
#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

using i18n::AppLocale;

// Switches the texts to a locale and back to English, which the other tests expect.
class InLocale {
public:
    // The locale is shared by the whole process, so every text built while this object lives is
    // affected, not only those in the same function.
    explicit InLocale(AppLocale locale) { i18n::setCurrentLocale(locale); }
    // Always returns to English and does not remember the earlier locale, so an inner InLocale
    // would leave an outer Japanese scope in English. Use these one after another, not nested.
    ~InLocale() { i18n::setCurrentLocale(AppLocale::en); }
    // A copy would reset the locale when it is destroyed, while the first object is still meant to
    // hold it.
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;
};

// The text is built and turned into a std::string before the scope ends, so the result keeps its
// language after the locale is back to English.
std::string tooltipIn(AppLocale locale, const Behavior& behavior) {
    // The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, and the tooltip would then be built in English.
    InLocale scope(locale);
    return tooltipText(behavior, baseKeyTable()).toStdString();
}

// One behavior with each of its texts. Where no Japanese translation exists, both tooltip fields
// hold the same English text, so a later translation has to be entered here too.
struct LabelCase {
    Behavior behavior;
    // Also the expected result of toString(), so the two must stay identical.
    const char* shortLabel;
    // Puts a number in brackets, as in "lt(3)", and leaves out the key codes that the short label
    // spells out.
    const char* listLabel;
    const char* englishTooltip;
    const char* japaneseTooltip;
};

// Lets GoogleTest show the short label for a case in its output instead of the raw bytes of the
// struct.
void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.shortLabel;
}

class BehaviorTexts : public testing::TestWithParam<LabelCase> {};

// No locale is set here, so these checks run in the English that InLocale leaves behind.
TEST_P(BehaviorTexts, LabelsAreEnglishEverywhere) {
    EXPECT_EQ(shortLabel(GetParam().behavior).toStdString(), GetParam().shortLabel);
    EXPECT_EQ(GetParam().behavior.toString().toStdString(), GetParam().shortLabel);
    EXPECT_EQ(listLabel(GetParam().behavior).toStdString(), GetParam().listLabel);
}

// Both languages are read from the same behavior, so a tooltip that ignored the current locale
// would fail wherever the two texts differ.
TEST_P(BehaviorTexts, TooltipFollowsTheLanguage) {
    EXPECT_EQ(tooltipIn(AppLocale::en, GetParam().behavior), GetParam().englishTooltip);
    EXPECT_EQ(tooltipIn(AppLocale::ja, GetParam().behavior), GetParam().japaneseTooltip);
}

// A modifier held with a key is a bit in the second field: 0x02 is left Shift, so this reads "Left
// Shift + A".
constexpr KeyStroke shiftA{0x070004, 0x02};
constexpr KeyStroke keyA{0x070004, 0};
// Here Ctrl is the key itself, with its own key code and an empty modifier mask. It therefore
// reads "Ctrl" and not "Left Ctrl + ...".
constexpr KeyStroke leftCtrl{0x0700E0, 0};
constexpr KeyStroke esc{0x070029, 0};
// A key code without a legend. A key press then reports "Invalid key code", while tooltips that
// build a sentence around the key show [KEYCODE] in its place.
constexpr KeyStroke unknownKey{0x070000, 0};

// Texts are compared exactly, spaces and full stops included. Short labels print the key code in
// decimal and the modifiers in hexadecimal: 0x070033 with mask 0x02 becomes "key:458803,
// mods:0x2". A mask with two bits lists both names, so 0x42 reads "Left Shift + Right Alt". For
// Bluetooth, select and disconnect show their profile, as in "bt SEL 2", while clearAll and prev
// leave out the 0 they store.
INSTANTIATE_TEST_SUITE_P(
    Representative, BehaviorTexts,
    testing::Values(
        LabelCase{UndefinedBehavior{}, "Undefined", "", "", ""},
        LabelCase{KeyPressBehavior{{0x070033, 0x02}}, "kp key:458803, mods:0x2", "kp",
                  "Left Shift + ; (; [Semicolon] and : [Colon])",
                  "Left Shift + ; (; [Semicolon] and : [Colon])"},
        LabelCase{KeyPressBehavior{unknownKey}, "kp key:458752, mods:0x0", "kp", "Invalid key code",
                  "Invalid key code"},
        LabelCase{KeyToggleBehavior{{0x070004, 0x42}}, "kt key:458756, mods:0x42", "kt",
                  "Toggles key press Left Shift + Right Alt + A .",
                  "Left Shift + Right Alt + A のキーの押下を切り替えます。"},
        LabelCase{StickyKeyBehavior{unknownKey}, "sk key:458752, mods:0x0", "sk",
                  "Stays pressed [KEYCODE] until another key is pressed, then is released. ",
                  "Stays pressed [KEYCODE] until another key is pressed, then is released. "},
        LabelCase{LayerTapBehavior{3, keyA}, "lt 3 key:458756, mods:0x0", "lt(3)",
                  "A on tap, swich to layer 3 while held.",
                  "A が押下時にはレイヤー( 3 )が有効になり、短時間のタップ時にはキーが送信されます。"},
        LabelCase{ModTapBehavior{leftCtrl, esc}, "mt key:458976, mods:0x0 key:458793, mods:0x0", "mt",
                  "Ctrl while held, Esc when tap.", "長押しで Ctrl 、タップで Esc を送信します。"},
        LabelCase{ModTapBehavior{shiftA, unknownKey}, "mt key:458756, mods:0x2 key:458752, mods:0x0", "mt",
                  "Left Shift + A while held, [KEYCODE] when tap.",
                  "長押しで Left Shift + A 、タップで [KEYCODE] を送信します。"},
        LabelCase{MacroBehavior{5}, "Macro:5", "MACRO(5)", "Execute macro 5 .", "マクロ( 5 )を実行します。"},
        LabelCase{MomentaryLayerBehavior{2}, "mo 2", "mo(2)", "Turn on layer 2 while held.",
                  "長押し中はレイヤー( 2 )を有効にします。"},
        LabelCase{ToLayerBehavior{1}, "to 1", "to(1)", "Turn on layer 1 when pressed.",
                  "レイヤー( 1 )を有効にし、デフォルトレイヤーを除く他のすべてのレイヤーを無効にします。"},
        LabelCase{ToggleLayerBehavior{7}, "tog 7", "tog(7)", "Toggle layer 7 on/off.",
                  "レイヤー( 7 )の有効/無効を切り替えます。"},
        LabelCase{StickyLayerBehavior{4}, "sl 4", "sl(4)",
                  "Turn on layer 4 until another key is pressed, then turn off",
                  "Turn on layer 4 until another key is pressed, then turn off"},
        LabelCase{BluetoothBehavior{BluetoothCommand::select, 2}, "bt SEL 2", "bt SEL(2)",
                  "Select the bluetooth profile 2", "プロファイル 2 へ切り替え"},
        LabelCase{BluetoothBehavior{BluetoothCommand::disconnect, 0}, "bt DISC 0", "bt DISC(0)",
                  "Disconnect from the bluetooth profile 0", "プロファイル 0 とのペアリングを切断"},
        LabelCase{BluetoothBehavior{BluetoothCommand::clearAll, 0}, "bt CLR ALL", "bt CLR ALL",
                  "Clear bond information between the keyboard and host for all profiles.",
                  "すべてのホスト間とのペアリング情報をクリア"},
        LabelCase{BluetoothBehavior{BluetoothCommand::prev, 0}, "bt PRV", "bt PRV",
                  "Switch to the previous bluetooth profile", "前のプロファイルに切り替え"},
        LabelCase{MouseKeyPressBehavior{MouseEmulationCommand::mb4}, "mkp MB4", "mkp MB4",
                  "Mouse Button 4 ('back' actions in most applications)",
                  "マウスボタン4(ほとんどのアプリケーションで「戻る」アクション)"},
        LabelCase{MouseKeyPressBehavior{MouseEmulationCommand::leftClick}, "mkp LCLK", "mkp LCLK",
                  "Mouse left click", "マウスの左クリック"},
        LabelCase{OutputsBehavior{OutputsCommand::ble}, "out BLE", "out BLE",
                  "Prefer sending to the current bluetooth profile.",
                  "現在のBluetoothプロファイルへの送信を優先します。"},
        LabelCase{OutputsBehavior{OutputsCommand::toggle}, "out TOG", "out TOG",
                  "Toggle between USB and BLE.", "USBとBLEを切り替えます。"},
        LabelCase{TransparentBehavior{}, "transparent", "▽", "Use the next non-transparent key.",
                  "直前までいたレイヤーの同じ位置を参照します。"},
        LabelCase{NoneBehavior{}, "none", "-", "Do nothing.", "何もしません。"},
        LabelCase{GraveEscapeBehavior{}, "grave_escape", "grave_escape",
                  "Esc normally, but ` when GUI isactive or ~ when Shift is active.",
                  "通常はEscですが、ShiftかGUIキーと同時押しするとE/Jの動作をします。"},
        LabelCase{KeyRepeatBehavior{}, "key_repeat", "key_repeat", "Repeats last key pressed.",
                  "最後に送信/トリガーされたキーコードを送信します。"},
        LabelCase{BacklightBehavior{}, "Backlight", "bl", "Backlight", "Backlight"},
        LabelCase{ExtPowerBehavior{}, "ExtPower", "ext_power", "ExtPower", "ExtPower"},
        LabelCase{BootloaderResetBehavior{}, "bootloader", "bootloader",
                  "Resets the keyboard and puts it into bootloader mode",
                  "Resets the keyboard and puts it into bootloader mode"},
        LabelCase{MacroTapTimeBehavior{30}, "macro_tap_time:30", "macro_tap_time(30)",
                  "Set the tap time to 30 ms", "Set the tap time to 30 ms"},
        LabelCase{MacroWaitTimeBehavior{15}, "macro_wait_time:15", "macro_wait_time(15)",
                  "Set the wait time to 15 ms", "Set the wait time to 15 ms"},
        LabelCase{MacroPauseForReleaseBehavior{}, "macro_pause_for_release", "macro_pause_for_release",
                  "Pause the macro until release", "Pause the macro until release"}));

// The tooltip takes its legends from the table passed in, not from a global setting, so one key
// code can read differently for each layout and platform.
TEST(BehaviorTooltip, UsesTheLegendsOfTheGivenKeyTable) {
    // The same key code gives "GUI" with the base table and "Command" with the Japanese macOS
    // table.
    const Behavior gui = KeyPressBehavior{{0x0700E3, 0}};
    EXPECT_EQ(tooltipText(gui, baseKeyTable()).toStdString(), "GUI (Left GUI (Windows / Command / Meta))");
    EXPECT_EQ(tooltipText(gui, keyTableFor(model::AppKeyboardLanguage::jp, model::AppKeyboardPlatform::macOs))
                  .toStdString(),
              "Command (Left Command)");
    // The JIS table has no US backslash key: the key stays valid but has no legend there.
    const Behavior backslash = KeyToggleBehavior{{0x070031, 0}};
    // A key toggle is used here, so the missing legend appears as the [KEYCODE] placeholder inside
    // the sentence.
    EXPECT_EQ(tooltipText(backslash,
                          keyTableFor(model::AppKeyboardLanguage::jp, model::AppKeyboardPlatform::windows))
                  .toStdString(),
              "Toggles key press [KEYCODE] .");
}

// Follows a stored value all the way to its text: behaviorFromRaw reads 9 as the layer-tap kind, 3
// as the layer and 0x070004 as the A key.
TEST(BehaviorTooltip, DecodedLayerTapReadsWithItsKeySymbol) {
    const Behavior layerTap = behaviorFromRaw({9, 0, 3, 0x070004});
    EXPECT_EQ(listLabel(layerTap).toStdString(), "lt(3)");
    EXPECT_EQ(tooltipIn(AppLocale::en, layerTap), "A on tap, swich to layer 3 while held.");
}

// Expected help for one kind. Empty strings mean that the kind has no help text, and equal strings
// mean that the English text also serves in Japanese.
struct HelpCase {
    BehaviorType kind;
    const char* english;
    const char* japanese;
};

// helpText takes either a behavior or a kind. The English half calls it with a default behavior
// and the Japanese half with the kind, so both ways in are covered.
TEST(BehaviorHelp, LocalizedWhereTheKindHasATranslation) {
    const HelpCase cases[] = {
        {BehaviorType::undefined, "", ""},
        {BehaviorType::rgbUnderglow, "", ""},
        {BehaviorType::keyPress, "The key press behavior sends standard keycodes on press/release.",
         "最も一般的なキー動作です。\n押下/離すときに標準のキーコードを送信します。"},
        {BehaviorType::toggleLayer,
         "The toggle layer behavior enables a layer until the layer is manually disabled.",
         "レイヤーの有効/無効を切り替えます。"},
        {BehaviorType::mouseKeyPress, "Mouse emulation behaviors send mouse events.",
         "マウス エミュレーション動作は、マウス イベントを送信します。"},
        {BehaviorType::macroTapTime,
         "The tap time setting controls how long a tapped behavior is held in the bindings list.\n\ndefault "
         "is 30 "
         "millseconds.",
         "The tap time setting controls how long a tapped behavior is held in the bindings list.\n\ndefault "
         "is 30 "
         "millseconds."},
        {BehaviorType::sysReset,
         "The basic reset behavior will reset the keyboard and re-run the firmware flashed to the device.",
         "The basic reset behavior will reset the keyboard and re-run the firmware flashed to the device."},
    };
    for (const HelpCase& c : cases) {
        // Adds the kind's name to a failure message, since every case fails on the same source
        // lines.
        SCOPED_TRACE(displayName(c.kind).toStdString());
        {
            // The block ends this scope, and with it the English locale object, before the
            // Japanese one is created.
            InLocale english(AppLocale::en);
            EXPECT_EQ(helpText(defaultBehaviorFor(c.kind)).toStdString(), c.english);
        }
        // Lives until the end of the loop body, so the next case starts in English again.
        InLocale japanese(AppLocale::ja);
        EXPECT_EQ(helpText(c.kind).toStdString(), c.japanese);
    }
}

// Sets no locale and so relies on English being current, as every InLocale leaves it.
TEST(BehaviorHelp, LongHelpTextsAreComplete) {
    // Long texts are split over several source lines; the joined text must have no seams.
    EXPECT_EQ(
        helpText(BehaviorType::modTap).toStdString(),
        "The mod tap behavior sends a different keypress, depending on whether it's held or tapped.\n\n* If "
        "you hold the key for longer than 200ms, the first keycode ('mod') is sent.\n* If you tap the key "
        "(release before 200ms), the second keycode ('tap') is sent.\n\nIf you press another key within the "
        "200ms, the 'mod' behavior is also activated.");
}

TEST(CommandTexts, PickerDescriptionsInBothLanguages) {
    const struct {
        // A function, because the text depends on the locale at the moment of the call. A stored
        // QString would be fixed in the language in use while the table was built, and one of the
        // two checks would fail.
        std::function<QString()> text;
        const char* english;
        const char* japanese;
    } cases[] = {
        {[] { return commandHelp(BluetoothCommand::next); },
         "Switch to the next profile, cycling through to the first one when the end is reached.",
         "次のプロファイルに切り替え"},
        {[] { return commandHelp(BluetoothCommand::disconnect); },
         "Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must "
         "include a "
         "number as an argument in the keymap to work correctly.",
         "ペアリング切断"},
        {[] { return commandHelp(MouseEmulationCommand::mb5); },
         "Mouse emulation - 'forward' actions in most applications",
         "マウスエミュレーション - ほとんどのアプリケーションで「進む」アクション"},
        {[] { return commandHelp(OutputsCommand::usb); }, "Prefer sending to USB.",
         "USBへの送信を優先します。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        {
            InLocale english(AppLocale::en);
            EXPECT_EQ(c.text().toStdString(), c.english);
        }
        InLocale japanese(AppLocale::ja);
        EXPECT_EQ(c.text().toStdString(), c.japanese);
    }
}

// Each command has two names: a full one for the picker and a short word for labels. The short
// word may contain a space, as "CLR ALL" does, and is the part after "bt" or "mkp" in the label
// texts.
TEST(CommandNames, PickerNamesAndShortWords) {
    EXPECT_EQ(pickerName(BluetoothCommand::clearAll).toStdString(), "Clear All Profiles");
    EXPECT_EQ(shortWord(BluetoothCommand::clearAll).toStdString(), "CLR ALL");
    EXPECT_EQ(pickerName(OutputsCommand::toggle).toStdString(), "Output toggle");
    EXPECT_EQ(pickerName(MouseEmulationCommand::middleClick).toStdString(), "Middle click");
    EXPECT_EQ(shortWord(MouseEmulationCommand::rightClick).toStdString(), "RCLK");
}

// Turning a command into its id and back must return the same command. If two commands shared an
// id, the lookup could return only one of them and the other would fail here.
TEST(CommandIds, EveryCommandIsFoundByItsOwnIdOnly) {
    for (BluetoothCommand command : allBluetoothCommands()) {
        // The lookup returns an optional, which equals a plain command only when it holds one, so
        // an unknown id fails too.
        EXPECT_EQ(bluetoothCommandFromId(commandId(command)), command);
    }
    for (OutputsCommand command : allOutputsCommands()) {
        EXPECT_EQ(outputsCommandFromId(commandId(command)), command);
    }
    // Mouse commands use one bit each as their id instead of counting up, so the ids double from 1
    // to 16.
    const std::uint32_t buttonBits[] = {1, 2, 4, 8, 16};
    for (std::size_t i = 0; i < std::size(buttonBits); ++i) {
        // Ties the list order to the bits: the entry at index i has the id 1 shifted left by i, so
        // index 3 belongs to id 8. Reordering the list breaks this.
        EXPECT_EQ(mouseEmulationCommandFromId(buttonBits[i]), allMouseEmulationCommands()[i]);
    }
    // Ids outside the known set give no command instead of the nearest one. For the mouse these
    // are 0, where no bit is set, and 32, the next bit after the last button.
    EXPECT_EQ(bluetoothCommandFromId(6), std::nullopt);
    EXPECT_EQ(mouseEmulationCommandFromId(0), std::nullopt);
    EXPECT_EQ(mouseEmulationCommandFromId(32), std::nullopt);
}

} // namespace
} // namespace ruzedor::model
