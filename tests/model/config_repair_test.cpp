/*
 * Checks the repair itself and the warnings it logs. repairKeymap swaps faulty bindings for the
 * undefined one and leaves structure and macro limits alone, repairDeviceConfig clamps the two
 * times, and repairConfig runs on a whole configuration after the model is known. Most cases open
 * a ScopedLogCapture before the call, since the capture sees only what is logged while it lives,
 * and then compare the complete list of warnings, so an additional message fails as well as a
 * missing one.
 */
#include "base/log.h"
#include "keymap_fixtures.h"
#include "model/behavior/behavior_checks.h"
#include "model/behavior/behavior_codec.h"
#include "model/keyboard/keyboard_error.h"
#include "model/records/config_verification_repair.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

using logging::Level;
using logging::ScopedLogCapture;
using namespace testing_support;

// Message beginnings shared by the expectations; the place and the label of the replaced binding
// are appended to them. They have to match the logged text exactly.
const std::string unsupported = "Replace unsupported behavior to UndefinedBehavior, ";
const std::string parameterFault = "Replace behavior with parameter error to UndefinedBehavior, ";

TEST(RepairKeymap, ZeroesLayerBindingsOfKindsNotAllowedThere) {
    // Builds the layer in full so that index 5 is the only fault, and the expected keymap below
    // differs from it in that slot alone.
    const Keymap keymap = validKeymap().withLayer(0, [] {
        std::vector<BehaviorRaw> layer(108, keyA);
        layer[5] = macroTap;
        return layer;
    }());
    ScopedLogCapture capture;
    const Keymap repaired = repairKeymap(keymap);
    EXPECT_EQ(repaired, validKeymap().withLayer(0, [] {
        std::vector<BehaviorRaw> layer(108, keyA);
        layer[5] = undefinedBehaviorRaw;
        return layer;
    }()));
    // The closing message comes once, after the single replacements, however many there were.
    EXPECT_EQ(messagesAt(capture, Level::warning),
              (std::vector<std::string>{unsupported + "layer(0), index(5): " + label(macroTap),
                                        "Keymap has fixed."}));
}

// Steps are blanked and not removed: the list stays four long and agrees with the stored count of
// 4, and the later keyA keeps its position.
TEST(RepairKeymap, ZeroesEachDisallowedMacroStepAndKeepsTheCount) {
    const MacroInfo macro{MacroConfig{4, 40, 20}, {keyA, momentaryLayer1, momentaryLayer1, keyA}};
    ScopedLogCapture capture;
    const Keymap repaired = repairKeymap(validKeymap().withMacro(6, macro));
    EXPECT_EQ(repaired.macroMap.at(6),
              (MacroInfo{MacroConfig{4, 40, 20}, {keyA, undefinedBehaviorRaw, undefinedBehaviorRaw, keyA}}));
    EXPECT_EQ(messagesAt(capture, Level::warning),
              (std::vector<std::string>{unsupported + "macro(6), index(1): " + label(momentaryLayer1),
                                        unsupported + "macro(6), index(2): " + label(momentaryLayer1),
                                        "Keymap has fixed."}));
}

TEST(RepairKeymap, ReportsBothFaultsOfOneBinding) {
    // Guards the premise: if layer 9 stopped being a parameter error, the second warning expected
    // below would be missing for a reason unrelated to repair.
    ASSERT_TRUE(hasParameterError(behaviorFromRaw(momentaryLayer9)));
    const Keymap keymap = validKeymap().withMacro(0, MacroInfo{MacroConfig{1, 30, 15}, {momentaryLayer9}});
    ScopedLogCapture capture;
    const Keymap repaired = repairKeymap(keymap);
    EXPECT_EQ(repaired.macroMap.at(0).bindings, std::vector<BehaviorRaw>{undefinedBehaviorRaw});
    // One binding, two warnings. The second still shows the label of the original binding, so the
    // parameter check must look at what was there before the replacement.
    EXPECT_EQ(messagesAt(capture, Level::warning),
              (std::vector<std::string>{unsupported + "macro(0), index(0): " + label(momentaryLayer9),
                                        parameterFault + "macro(0), index(0): " + label(momentaryLayer9),
                                        "Keymap has fixed."}));
}

TEST(RepairKeymap, ZeroesParameterFaultsOnLayers) {
    // Three keys are enough, because repair goes through the bindings present and does not insist
    // on 108.
    const Keymap keymap = validKeymap().withLayer(7, std::vector<BehaviorRaw>(3, momentaryLayer9));
    ScopedLogCapture capture;
    const Keymap repaired = repairKeymap(keymap);
    EXPECT_EQ(repaired.layerMap.at(7), std::vector<BehaviorRaw>(3, undefinedBehaviorRaw));
    // Looks only for the last index, 2, which shows that the loop reaches the end of the layer.
    EXPECT_TRUE(
        hasRecord(capture, Level::warning,
                  QString::fromStdString(parameterFault + "layer(7), index(2): " + label(momentaryLayer9))));
}

TEST(RepairKeymap, LeavesValidKeymapsUnknownKindsAndStructureAlone) {
    Keymap keymap = validKeymap();
    // Three oddities that repair must pass over: a kind it does not know, a missing layer and a
    // macro time above the limit. The last is left for writing.
    keymap.layerMap[2][9] = unknownKind;
    keymap.layerMap.erase(3);
    keymap.macroMap[1].config.defaultTapMs = 20000;
    ScopedLogCapture capture;
    EXPECT_EQ(repairKeymap(keymap), keymap);
    EXPECT_EQ(repairKeymap(validKeymap()), validKeymap());
    // No warning at all, so the closing message too is logged only when something was replaced.
    EXPECT_EQ(messagesAt(capture, Level::warning), std::vector<std::string>{});
}

TEST(RepairDeviceConfig, ClampsTimesAndKeepsSleepEnabled) {
    struct Case {
        DeviceConfig input;
        DeviceConfig expected;
    };
    // Values outside a range move to the nearer bound: 60001 becomes 60000, and a sleep time of -1
    // becomes 300000. The last case sits on the bounds and stays as it is.
    const Case cases[] = {
        {{100, 600000, false}, {5000, 600000, false}},
        {{60001, 9000000, true}, {60000, 7200000, true}},
        {{10000, -1, true}, {10000, 300000, true}},
        {{5000, 7200000, false}, {5000, 7200000, false}},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the warnings of earlier cases out of the comparison.
        ScopedLogCapture capture;
        EXPECT_EQ(repairDeviceConfig(c.input), c.expected) << c.input.toString().toStdString();
        std::vector<std::string> expectedWarnings;
        // An unchanged configuration must log nothing; otherwise a single warning shows the values
        // before and after.
        if (c.input != c.expected) {
            expectedWarnings.push_back("DeviceConfig has fixed: " + c.input.toString().toStdString() +
                                       " -> " + c.expected.toString().toStdString());
        }
        EXPECT_EQ(messagesAt(capture, Level::warning), expectedWarnings);
    }
}

TEST(RepairConfig, NeedsAKnownModelAndKeepsTheFirmware) {
    // A default configuration names no known model, so repair throws instead of guessing which
    // limits apply.
    EXPECT_THROW(repairConfig(RuzedorConfig{}), KeyboardException);
    const RuzedorConfig config{FirmwareInfo{1, 2, 3}, validKeymap().withLayer(1, {macroTap}),
                               DeviceConfig{1, 1, true}};
    const RuzedorConfig repaired = repairConfig(config);
    EXPECT_EQ(repaired.firmware, config.firmware);
    EXPECT_EQ(repaired.keymap.layerMap.at(1), std::vector<BehaviorRaw>{undefinedBehaviorRaw});
    // Both times were 1, and each rises to its own minimum.
    EXPECT_EQ(repaired.deviceConfig, (DeviceConfig{5000, 300000, true}));
}

} // namespace
} // namespace ruzedor::model
