/*
 * Checks the record kept when a configuration is corrected: which place changed, what it held,
 * what it became and why. On reading, repairConfigReported replaces bindings and device times but
 * only reports macro limits; fitForWriting then applies those limits, so that strict verifyConfig
 * accepts the result. firstRefusedBinding picks out one binding to blame, and repairText turns
 * recorded entries into sentences. The cases start from validKeymap and break chosen places, so an
 * expected entry can be traced back to one line of its test.
 */
#include "base/app_locale.h"
#include "keymap_fixtures.h"
#include "model/behavior/behavior_codec.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/records/config_repair_text.h"
#include "model/records/config_verification_repair.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

using namespace testing_support;
using Part = RepairPlace::Part;

// The numbers 12, 42 and 9 are picked to point past what the keyboard has, so each binding is of a
// known kind but gets its own reason: no such layer, macro or profile.
const BehaviorRaw layer12 = toRaw(MomentaryLayerBehavior{12});
const BehaviorRaw macro42 = toRaw(MacroBehavior{42});
const BehaviorRaw profile9 = toRaw(BluetoothBehavior{BluetoothCommand::select, 9});
// A key press whose code 0x070000 has no table entry, so the report shows the bare code instead of
// a legend.
const BehaviorRaw unknownKey{6, 0, 0x070000, 0};

const QString undefinedText = QStringLiteral("Undefined");

QString text(const BehaviorRaw& raw) {
    return QString::fromStdString(label(raw));
}

// The firmware carries a real product code because repair and verification look up the model first
// and throw when it is unknown. Without it no test here would reach the keymap.
RuzedorConfig configOf(Keymap keymap, DeviceConfig device = {}) {
    return RuzedorConfig{
        FirmwareInfo{1, 1, static_cast<std::uint32_t>(productCodeId(ProductCode::zoradavId))},
        std::move(keymap), device};
}

// The file of the report: four dead keys, a macro time and a macro length the keyboard may hold
// but the tool may not write, and a device time out of range.
TEST(RepairConfigReported, NamesEachPlaceWhatItHeldWhatItBecameAndWhy) {
    Keymap keymap = validKeymap();
    keymap.layerMap[0][3] = layer12;
    keymap.layerMap[1][7] = macro42;
    keymap.layerMap[2][0] = profile9;
    // The count of 2 matches the two steps; a disagreeing count would be a structural fault and
    // not a repairable one.
    keymap.macroMap[4] = MacroInfo{MacroConfig{2, 30, 15}, {keyA, unknownKey}};
    keymap.layerMap[5][1] = macroTap;
    // Breaks two limits of one macro at once, tap time 20000 over 10000 and 40 steps over 32, to
    // get two separate entries for macro 1.
    keymap.macroMap[1] = MacroInfo{MacroConfig{40, 20000, 15}, std::vector(40, keyA)};

    // Only the idle time is wrong here: 100 is below the minimum of 5000, while 600000 lies inside
    // the sleep range and must yield no entry.
    const RepairedConfig repaired = repairConfigReported(configOf(keymap, DeviceConfig{100, 600000, true}));

    // The comparison includes the order: layer keys, macro steps, device times, then macro limits.
    // That is why step 1 of macro 4 comes before the tap time of macro 1. Places without a second
    // index carry 0 there.
    EXPECT_EQ(
        repaired.repairs,
        (ConfigRepairs{
            {{Part::layerKey, 0, 3}, text(layer12), undefinedText, RepairReason::noSuchLayer},
            {{Part::layerKey, 1, 7}, text(macro42), undefinedText, RepairReason::noSuchMacro},
            {{Part::layerKey, 2, 0}, text(profile9), undefinedText, RepairReason::noSuchProfile},
            {{Part::layerKey, 5, 1}, text(macroTap), undefinedText, RepairReason::unsupportedKind},
            {{Part::macroStep, 4, 1}, QStringLiteral("0x070000"), undefinedText, RepairReason::unknownKey},
            {{Part::idleTime, 0, 0},
             QStringLiteral("100"),
             QStringLiteral("5000"),
             RepairReason::timeOutOfRange},
            {{Part::macroTapTime, 1, 0},
             QStringLiteral("20000"),
             QStringLiteral("10000"),
             RepairReason::timeOutOfRange},
            {{Part::macroLength, 1, 0},
             QStringLiteral("40"),
             QStringLiteral("32"),
             RepairReason::tooManySteps},
        }));
    // Bindings are replaced on reading; the macro keeps what it held until it is written.
    EXPECT_EQ(repaired.config.keymap.layerMap.at(0)[3], undefinedBehaviorRaw);
    EXPECT_EQ(repaired.config.keymap.macroMap.at(4).bindings[1], undefinedBehaviorRaw);
    // Macro 1 appears in the list with 10000 and 32, yet its stored data must still equal the
    // input, because those two entries announce what writing will do.
    EXPECT_EQ(repaired.config.keymap.macroMap.at(1), keymap.macroMap.at(1));
    EXPECT_EQ(repaired.config.deviceConfig.idleTime, 5000);
    // The reporting and the plain repair must agree on the resulting configuration, so a change to
    // one has to be made in the other.
    EXPECT_EQ(repaired.config, repairConfig(configOf(keymap, DeviceConfig{100, 600000, true})));
}

TEST(RepairConfigReported, AValidConfigurationHasNoRepairs) {
    EXPECT_EQ(repairConfigReported(configOf(validKeymap())).repairs, ConfigRepairs{});
}

TEST(FitForWriting, ClampsTimesAndDropsTheStepsPastTheLimit) {
    Keymap keymap = validKeymap();
    // One fault on each side of the range: 65535 comes down to 10000 and -5 goes up to 0.
    keymap.macroMap[0] = MacroInfo{MacroConfig{1, 65535, -5}, {keyA}};
    keymap.macroMap[3] = MacroInfo{MacroConfig{40, 30, 15}, std::vector(40, keyA)};
    const RuzedorConfig config = configOf(keymap, DeviceConfig{5000, 9000000, false});

    ConfigRepairs repairs;
    const RuzedorConfig fitted = fitForWriting(config, &repairs);

    Keymap expected = validKeymap();
    expected.macroMap[0] = MacroInfo{MacroConfig{1, 10000, 0}, {keyA}};
    // Count and step list must shrink together to 32. Cutting only one would make them disagree,
    // which verification rejects in both strengths.
    expected.macroMap[3] = MacroInfo{MacroConfig{32, 30, 15}, std::vector(32, keyA)};
    EXPECT_EQ(fitted, configOf(expected, DeviceConfig{5000, 7200000, false}));
    EXPECT_NO_THROW(verifyConfig(fitted, true));
    // Writing reports macros before device times, the reverse of the reading report. Within one
    // macro, tap time precedes wait time.
    EXPECT_EQ(repairs, (ConfigRepairs{
                           {{Part::macroTapTime, 0, 0},
                            QStringLiteral("65535"),
                            QStringLiteral("10000"),
                            RepairReason::timeOutOfRange},
                           {{Part::macroWaitTime, 0, 0},
                            QStringLiteral("-5"),
                            QStringLiteral("0"),
                            RepairReason::timeOutOfRange},
                           {{Part::macroLength, 3, 0},
                            QStringLiteral("40"),
                            QStringLiteral("32"),
                            RepairReason::tooManySteps},
                           {{Part::sleepTime, 0, 0},
                            QStringLiteral("9000000"),
                            QStringLiteral("7200000"),
                            RepairReason::timeOutOfRange},
                       }));
    // A second pass must change nothing; this call also shows that the repair list can be left
    // out.
    EXPECT_EQ(fitForWriting(fitted), fitted);
}

TEST(FirstRefusedBinding, NamesTheFirstBindingStrictVerificationRefuses) {
    struct Case {
        const char* name;
        std::function<void(Keymap&)> change;
        // No place means that no binding is refused; the reason of such a case is then never
        // compared.
        std::optional<RepairPlace> place;
        RepairReason reason;
    };
    const Case cases[] = {
        {"valid", [](Keymap&) {}, std::nullopt, {}},
        {"empty key press added to a macro",
         [](Keymap& k) {
             // Five good steps precede the bad one, so index 5 proves that the search goes on past
             // valid steps to the last.
             k.macroMap[2] = MacroInfo{MacroConfig{6, 30, 15}, {keyA, keyA, keyA, keyA, keyA, unknownKey}};
         },
         RepairPlace{Part::macroStep, 2, 5}, RepairReason::unknownKey},
        {"layers come before macros",
         [](Keymap& k) {
             // Both a macro step and a layer key are broken. The expected answer is layer 6, key
             // 9, although the macro has the lower number.
             k.macroMap[0].bindings[0] = momentaryLayer1;
             k.layerMap[6][9] = layer12;
         },
         RepairPlace{Part::layerKey, 6, 9}, RepairReason::noSuchLayer},
        {"a kind not allowed in a macro", [](Keymap& k) { k.macroMap[7].bindings[0] = momentaryLayer1; },
         RepairPlace{Part::macroStep, 7, 0}, RepairReason::unsupportedKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Keymap keymap = validKeymap();
        c.change(keymap);
        const std::optional<RefusedBinding> refused = firstRefusedBinding(keymap);
        // Asserts rather than expects, since the place of the case is dereferenced below and must
        // exist whenever a binding was refused.
        ASSERT_EQ(refused.has_value(), c.place.has_value());
        if (refused) {
            EXPECT_EQ(refused->place, *c.place);
            EXPECT_EQ(refused->reason, c.reason);
        }
    }
}

TEST(RepairText, NamesTheKeyByItsBaseLayerLegendAndStepsFromOne) {
    // The expected sentences are English, so the locale is fixed first instead of relying on
    // whatever an earlier test left.
    i18n::setCurrentLocale(i18n::AppLocale::en);
    Keymap keymap = validKeymap();
    // Gives one base key a binding that is not a key press, so its place is named by the label
    // to(1) instead of a key legend.
    keymap.layerMap[0][4] = toRaw(ToLayerBehavior{1});
    const HidKeyTable& legends = baseKeyTable();
    EXPECT_EQ(repairText({{Part::layerKey, 2, 12}, text(layer12), undefinedText, RepairReason::noSuchLayer},
                         keymap, legends),
              QStringLiteral("layer 2, key 12 (A): mo 12 → Undefined: the layer does not exist"));
    EXPECT_EQ(repairPlaceText({Part::layerKey, 0, 4}, keymap, legends),
              QStringLiteral("layer 0, key 4 (to(1))"));
    // Index 5 reads as step 6, while layer, key and macro numbers are shown unchanged from zero.
    EXPECT_EQ(repairPlaceText({Part::macroStep, 3, 5}, keymap, legends), QStringLiteral("macro 3, step 6"));
    EXPECT_EQ(repairText({{Part::macroLength, 1, 0},
                          QStringLiteral("40"),
                          QStringLiteral("32"),
                          RepairReason::tooManySteps},
                         keymap, legends),
              QStringLiteral("macro 1, number of steps: 40 → 32: a macro holds at most 32 steps"));
}

// What the report shows is the value the file held, in the unit of the page that shows it.
TEST(RepairText, ShowsTheValueReadInThePagesUnit) {
    i18n::setCurrentLocale(i18n::AppLocale::en);
    Keymap keymap = validKeymap();
    // This broken key is on layer 0 itself. Once replaced it has no legend to offer, so its line
    // has no parentheses, whereas key 2 of layer 1 still gets its (A).
    keymap.layerMap[0][5] = BehaviorRaw{6, 0, 0x07FFFF, 0};
    // A binding with two unknown codes makes one repair, and its text lists both codes.
    keymap.layerMap[1][2] = BehaviorRaw{11, 0, 0x07FFFE, 0x07FFFD};
    keymap.macroMap[0].config.defaultWaitMs = 20000;
    const RepairedConfig repaired = repairConfigReported(configOf(keymap, DeviceConfig{4500, 9000000, true}));
    QStringList lines;
    for (const ConfigRepair& repair : repaired.repairs) {
        // The legends come from the repaired keymap, not from the one with the faults.
        lines << repairText(repair, repaired.config.keymap, baseKeyTable());
    }
    // Device times turn from milliseconds into seconds, 4500 into 4.5 s, while macro times stay in
    // milliseconds.
    EXPECT_EQ(lines,
              (QStringList{
                  QStringLiteral("layer 0, key 5: unknown key code 0x07FFFF → Undefined: the key code is "
                                 "unknown"),
                  QStringLiteral("layer 1, key 2 (A): unknown key code 0x07FFFE, 0x07FFFD → Undefined: "
                                 "the key code is unknown"),
                  QStringLiteral("idle time: 4.5 s → 5 s: the time is out of range"),
                  QStringLiteral("sleep time: 9000 s → 7200 s: the time is out of range"),
                  QStringLiteral("macro 0, wait time: 20000 ms → 10000 ms: the time is out of range"),
              }));
}

} // namespace
} // namespace ruzedor::model
