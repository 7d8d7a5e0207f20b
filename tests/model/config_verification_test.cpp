/*
 * Pins down the two strengths of verification. Strict throws at the first fault; lenient still
 * throws on structural keymap faults but merely logs kinds, macro limits and device times that are
 * out of bounds. The keymap and device cases are tables of small changes with the outcome of both
 * strengths side by side, run by one parameterised test each. The last tests fix the order inside
 * verifyConfig: model, then keymap, then device configuration.
 */
#include "base/log.h"
#include "keymap_fixtures.h"
#include "model/keyboard/keyboard_error.h"
#include "model/records/config_verification.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace ruzedor::model {
namespace {

using logging::Level;
using logging::ScopedLogCapture;
using namespace testing_support;

// The detail of the keymapError the check raises, or none when it passes.
std::optional<std::string> keymapFault(const Keymap& keymap, bool strict) {
    // Only KeyboardException is turned into text; an exception of another type escapes and fails
    // the calling test.
    try {
        verifyKeymap(keymap, strict);
    } catch (const KeyboardException& error) {
        EXPECT_EQ(error.kind(), KeyboardErrorType::keymapError);
        return error.detailText().toStdString();
    }
    return std::nullopt;
}

// Each change is applied to a fresh valid keymap. An empty strictFault or lenientFault means that
// this strength must pass, and lenientWarning holds what the lenient run logs instead of throwing.
struct KeymapCase {
    const char* name;
    std::function<void(Keymap&)> change;
    std::optional<std::string> strictFault;
    std::optional<std::string> lenientFault;
    std::optional<std::string> lenientWarning;
};

class VerifyKeymap : public testing::TestWithParam<KeymapCase> {};

TEST_P(VerifyKeymap, ReportsTheFirstFaultPerStrength) {
    const KeymapCase& c = GetParam();
    Keymap keymap = validKeymap();
    c.change(keymap);
    EXPECT_EQ(keymapFault(keymap, true), c.strictFault);
    // Opened after the strict run, so that only records of the lenient run are examined.
    ScopedLogCapture capture;
    EXPECT_EQ(keymapFault(keymap, false), c.lenientFault);
    if (c.lenientWarning) {
        EXPECT_TRUE(hasRecord(capture, Level::warning, QString::fromStdString(*c.lenientWarning)));
    } else {
        EXPECT_FALSE(capture.contains(Level::warning, QString()));
    }
    // The closing debug record must appear exactly when the lenient check gets to its end, so a
    // thrown fault has to leave it out.
    EXPECT_EQ(hasRecord(capture, Level::debug, QStringLiteral("Keymap has verified.")),
              !c.lenientFault.has_value());
}

// Faults in the shape of the keymap, used below by position: layer count, layer numbers, keys per
// layer, macro count, macro numbers. Their cases expect the same text in both strengths, so
// reordering this array changes what the cases demand.
const std::string structural[] = {"layer map error.", "layer index error.", "layer(3) binding count error.",
                                  "macro map error.", "macro index error."};

// The limits are tested on both sides: a tap time of 10000 passes silently and 10001 is a fault. A
// parameter fault such as layer 9 is refused by strict but leaves no lenient warning, unlike a
// kind that is not allowed.
INSTANTIATE_TEST_SUITE_P(
    Strengths, VerifyKeymap,
    testing::Values(
        KeymapCase{"Valid", [](Keymap&) {}, std::nullopt, std::nullopt, std::nullopt},
        KeymapCase{"SevenLayers", [](Keymap& k) { k.layerMap.erase(7); }, structural[0], structural[0],
                   std::nullopt},
        KeymapCase{"LayerEightInsteadOfSeven",
                   [](Keymap& k) {
                       // Copy first, then erase: there are still eight layers, so the count check
                       // passes and only the check of the numbers can fail.
                       k.layerMap[8] = k.layerMap[7];
                       k.layerMap.erase(7);
                   },
                   structural[1], structural[1], std::nullopt},
        KeymapCase{"ShortLayer", [](Keymap& k) { k.layerMap[3].pop_back(); }, structural[2], structural[2],
                   std::nullopt},
        KeymapCase{"MacroKindOnLayer", [](Keymap& k) { k.layerMap[0][5] = macroTap; },
                   "layer(0),index(5): " + macroTap.toString().toStdString(), std::nullopt,
                   "Unsupported behavior, layer(0),index(5): " + label(macroTap)},
        KeymapCase{"KindTheModelLacks", [](Keymap& k) { k.layerMap[7][107] = backlight; },
                   "layer(7),index(107): " + backlight.toString().toStdString(), std::nullopt,
                   "Unsupported behavior, layer(7),index(107): " + label(backlight)},
        KeymapCase{"ParameterFaultOnlyStrict", [](Keymap& k) { k.layerMap[1][2] = momentaryLayer9; },
                   "layer(1),index(2): " + momentaryLayer9.toString().toStdString(), std::nullopt,
                   std::nullopt},
        KeymapCase{"UnknownKindReadsAsUndefined", [](Keymap& k) { k.layerMap[2][0] = unknownKind; },
                   std::nullopt, std::nullopt, std::nullopt},
        KeymapCase{"SevenMacros", [](Keymap& k) { k.macroMap.erase(0); }, structural[3], structural[3],
                   std::nullopt},
        KeymapCase{"MacroNineInsteadOfSeven",
                   [](Keymap& k) {
                       // The same idea for macros: eight remain, but number 9 stands in place of
                       // 7.
                       k.macroMap[9] = k.macroMap[7];
                       k.macroMap.erase(7);
                   },
                   structural[4], structural[4], std::nullopt},
        KeymapCase{"TapTimeAtLimit", [](Keymap& k) { k.macroMap[0].config.defaultTapMs = 10000; },
                   std::nullopt, std::nullopt, std::nullopt},
        KeymapCase{"TapTimeAboveLimit", [](Keymap& k) { k.macroMap[0].config.defaultTapMs = 10001; },
                   "macro(0) tap time error.", std::nullopt, "macro(0) tap time error."},
        KeymapCase{"NegativeWaitTime", [](Keymap& k) { k.macroMap[4].config.defaultWaitMs = -1; },
                   "macro(4) wait time error.", std::nullopt, "macro(4) wait time error."},
        KeymapCase{"CountDisagrees",
                   [](Keymap& k) {
                       // The declared 32 is itself allowed, so the 33 steps can fail only by
                       // disagreeing with it. This fault stops the lenient check too.
                       k.macroMap[2] = MacroInfo{MacroConfig{32, 30, 15}, std::vector(33, keyA)};
                   },
                   "macro(2) binding count error.", "macro(2) binding count error.", std::nullopt},
        KeymapCase{"TooManySteps",
                   [](Keymap& k) {
                       // Here count and steps agree on 33, which leaves the limit of 32 as the
                       // only thing broken, and lenient goes on with a warning.
                       k.macroMap[2] = MacroInfo{MacroConfig{33, 30, 15}, std::vector(33, keyA)};
                   },
                   "macro(2) binding count max error.", std::nullopt, "macro(2) binding count max error."},
        KeymapCase{"LayerKindInMacro",
                   [](Keymap& k) {
                       // The number in the expected text is the step, 1, not the macro, 3.
                       k.macroMap[3] = MacroInfo{MacroConfig{2, 30, 15}, {keyA, momentaryLayer1}};
                   },
                   "macro binfings(1) " + momentaryLayer1.toString().toStdString(), std::nullopt,
                   "Unsupported behavior, macro binfings(1): " + label(momentaryLayer1)}),
    [](const testing::TestParamInfo<KeymapCase>& info) { return std::string(info.param.name); });

// Strict yields one fault at most, hence an optional; lenient may log several, hence a list in the
// order of the checks.
struct DeviceCase {
    const char* name;
    DeviceConfig config;
    std::optional<std::string> strictFault;
    std::vector<std::string> lenientWarnings;
};

class VerifyDeviceConfig : public testing::TestWithParam<DeviceCase> {};

TEST_P(VerifyDeviceConfig, StrictFailsOnTheFirstRangeLenientLogsEach) {
    const DeviceCase& c = GetParam();
    // Stays empty when nothing is thrown, so passing and failing cases share one comparison.
    std::optional<std::string> fault;
    try {
        verifyDeviceConfig(c.config, true);
    } catch (const KeyboardException& error) {
        EXPECT_EQ(error.kind(), KeyboardErrorType::deviceConfigError);
        fault = error.detailText().toStdString();
    }
    EXPECT_EQ(fault, c.strictFault);

    ScopedLogCapture capture;
    // Called without a try block: an exception from the lenient check would fail the test.
    verifyDeviceConfig(c.config, false);
    EXPECT_EQ(messagesAt(capture, Level::warning), c.lenientWarnings);
    // Unlike the keymap check, this one must reach its closing record in every case, because a
    // lenient range fault never stops it.
    EXPECT_TRUE(hasRecord(capture, Level::debug, QStringLiteral("DeviceConfig has verified.")));
}

// The bounds belong to the ranges: 5000 passes and 4999 fails, 7200000 passes and 7200001 fails.
// BothWrong shows the difference in strength: strict names the idle time only, lenient logs idle
// and then sleep.
INSTANTIATE_TEST_SUITE_P(
    Ranges, VerifyDeviceConfig,
    testing::Values(DeviceCase{"Defaults", DeviceConfig{}, std::nullopt, {}},
                    DeviceCase{"Bounds", DeviceConfig{5000, 7200000, false}, std::nullopt, {}},
                    DeviceCase{"IdleTooShort",
                               DeviceConfig{4999, 600000, true},
                               "idle time(4999) is less than 5000",
                               {"idle time(4999) is less than 5000"}},
                    DeviceCase{"IdleTooLong",
                               DeviceConfig{60001, 600000, true},
                               "idle time(60001) is greater than 60000",
                               {"idle time(60001) is greater than 60000"}},
                    DeviceCase{"SleepTooShort",
                               DeviceConfig{10000, 299999, true},
                               "sleep time(299999) is less than 300000",
                               {"sleep time(299999) is less than 300000"}},
                    DeviceCase{"BothWrong",
                               DeviceConfig{4999, 7200001, true},
                               "idle time(4999) is less than 5000",
                               {"idle time(4999) is less than 5000",
                                "sleep time(7200001) is greater than 7200000"}}),
    [](const testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

TEST(VerifyConfig, NeedsAKnownModelFirst) {
    // The empty keymap is wrong as well, so getting the model error proves that the model is
    // looked up before the keymap is checked.
    const RuzedorConfig config{FirmwareInfo{}, Keymap{}, DeviceConfig{}};
    try {
        verifyConfig(config, true);
        // Reached only if nothing was thrown; without it a silent pass would go unnoticed.
        FAIL() << "no error";
    } catch (const KeyboardException& error) {
        EXPECT_EQ(error.kind(), KeyboardErrorType::unknownKeyboardModel);
        // The detail is the product code of a default FirmwareInfo, -1.
        EXPECT_EQ(error.detailText(), QStringLiteral("-1"));
    }
}

TEST(VerifyConfig, ChecksKeymapBeforeDeviceConfig) {
    const FirmwareInfo firmware{1, 1, 1};
    const DeviceConfig badDevice{1, 1, true};
    EXPECT_NO_THROW(verifyConfig(RuzedorConfig{firmware, validKeymap(), DeviceConfig{}}, true));
    // The strict run has two faults to choose from and must report the keymap. The lenient run
    // shows that an empty keymap is refused there too.
    for (bool strict : {true, false}) {
        try {
            verifyConfig(RuzedorConfig{firmware, Keymap{}, badDevice}, strict);
            FAIL() << "no error";
        } catch (const KeyboardException& error) {
            EXPECT_EQ(error.kind(), KeyboardErrorType::keymapError);
        }
    }
    // With a valid keymap the same device times decide the result: strict throws, lenient only
    // logs.
    EXPECT_THROW(verifyConfig(RuzedorConfig{firmware, validKeymap(), badDevice}, true), KeyboardException);
    EXPECT_NO_THROW(verifyConfig(RuzedorConfig{firmware, validKeymap(), badDevice}, false));
}

} // namespace
} // namespace ruzedor::model
