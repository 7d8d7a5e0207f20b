/*
 * Checks the comparison of written settings with a configuration read back, which yields either no
 * value or a text naming a single difference. The cases take one written keymap, hand in altered
 * copies as the read side and compare the whole message, so both its wording and the choice among
 * several differences are fixed. Keymap and device settings are passed as separate optionals, and
 * an empty one keeps that part out of the comparison.
 */
#include "config/operations/read_back_check.h"

#include <gtest/gtest.h>

namespace ruzedor::config {
namespace {

using model::BehaviorRaw;

// The altered copies below count on this shape: layers 0 and 1 with four equal bindings each, and
// macro 0 with a single step.
model::Keymap sampleKeymap() {
    model::Keymap keymap;
    for (int layer = 0; layer < 2; ++layer)
        keymap.layerMap[layer] = std::vector<BehaviorRaw>(4, BehaviorRaw{6, 0, 0x070004u, 0});
    keymap.macroMap[0] = model::MacroInfo{{1, 30, 15}, {BehaviorRaw{6, 0, 0x070005u, 0}}};
    return keymap;
}

// Without a second argument the read side carries default device settings, which play no part as
// long as no written device settings are passed to the check.
model::RuzedorConfig holding(const model::Keymap& keymap, const model::DeviceConfig& deviceConfig = {}) {
    model::RuzedorConfig config;
    config.keymap = keymap;
    config.deviceConfig = deviceConfig;
    return config;
}

TEST(ReadBackCheck, NamesTheFirstPlaceWhereTheKeyboardHoldsSomethingElse) {
    const model::Keymap written = sampleKeymap();
    struct Case {
        const char* name;
        model::Keymap read;
        QString expected;
    };
    model::Keymap changedKey = written;
    // Indexes 2 and 3 of layer 1 both differ, yet the expected message names index 2 alone.
    changedKey.layerMap[1][2] = BehaviorRaw{14, 0, 0, 0};
    changedKey.layerMap[1][3] = BehaviorRaw{14, 0, 0, 0};
    model::Keymap shortLayer = written;
    shortLayer.layerMap[0].pop_back();
    model::Keymap missingLayer = written;
    missingLayer.layerMap.erase(1);
    model::Keymap extraLayer = written;
    // The added layer has no bindings at all and must still be named, so an empty layer is not the
    // same as an absent one.
    extraLayer.layerMap[7] = {};
    model::Keymap macroTiming = written;
    macroTiming.macroMap[0].config.defaultTapMs = 40;
    model::Keymap macroStep = written;
    macroStep.macroMap[0].bindings[0] = BehaviorRaw{};
    // The timing of a macro is named before its steps.
    model::Keymap macroTimingAndStep = macroTiming;
    macroTimingAndStep.macroMap[0].bindings[0] = BehaviorRaw{};
    model::Keymap missingMacro = written;
    missingMacro.macroMap.erase(0);
    const Case cases[] = {
        {"key", changedKey,
         QStringLiteral("layer(1), index(2): written %1, read %2")
             .arg(BehaviorRaw{6, 0, 0x070004u, 0}.toString(), BehaviorRaw{14, 0, 0, 0}.toString())},
        {"binding count", shortLayer, QStringLiteral("layer(0) binding count: written 4, read 3")},
        {"missing layer", missingLayer, QStringLiteral("layer(1) is missing")},
        {"extra layer", extraLayer, QStringLiteral("layer(7) was not written")},
        {"macro timing", macroTiming,
         QStringLiteral("macro(0) config: written %1, read %2")
             .arg(model::MacroConfig{1, 30, 15}.toString(), model::MacroConfig{1, 40, 15}.toString())},
        {"macro step", macroStep,
         QStringLiteral("macro(0), index(0): written %1, read %2")
             .arg(BehaviorRaw{6, 0, 0x070005u, 0}.toString(), BehaviorRaw{}.toString())},
        {"macro timing and step", macroTimingAndStep,
         QStringLiteral("macro(0) config: written %1, read %2")
             .arg(model::MacroConfig{1, 30, 15}.toString(), model::MacroConfig{1, 40, 15}.toString())},
        {"missing macro", missingMacro, QStringLiteral("macro(0) is missing")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readBackDifference(written, std::nullopt, holding(c.read)),
                  std::optional<QString>(c.expected));
    }
    // An identical keymap must give no value, otherwise the messages above would prove little.
    EXPECT_EQ(readBackDifference(written, std::nullopt, holding(written)), std::nullopt);
}

TEST(ReadBackCheck, DeviceSettingsDifferenceShowsBothValues) {
    const model::DeviceConfig written{20000, 600000, true};
    // Only the first value differs, 10000 against 20000, but the message prints both
    // configurations whole.
    const model::DeviceConfig read{10000, 600000, true};
    EXPECT_EQ(
        readBackDifference(std::nullopt, written, holding(sampleKeymap(), read)),
        std::optional<QString>(
            QStringLiteral("device config: written %1, read %2").arg(written.toString(), read.toString())));
    EXPECT_EQ(readBackDifference(std::nullopt, written, holding(sampleKeymap(), written)), std::nullopt);
}

TEST(ReadBackCheck, OnlyWhatWasWrittenIsChecked) {
    model::Keymap otherKeymap = sampleKeymap();
    otherKeymap.layerMap[0][0] = BehaviorRaw{};
    const model::DeviceConfig deviceConfig{20000, 600000, true};
    // Differs from the sample at layer 0, index 0 and from deviceConfig in two values, so the last
    // check below has a difference in both parts to choose from.
    const model::RuzedorConfig read = holding(otherKeymap, model::DeviceConfig{10000, 600000, false});
    EXPECT_EQ(readBackDifference(std::nullopt, read.deviceConfig, read), std::nullopt);
    EXPECT_EQ(readBackDifference(otherKeymap, std::nullopt, read), std::nullopt);
    // The keymap's difference is named before the device settings'.
    EXPECT_EQ(readBackDifference(sampleKeymap(), deviceConfig, read),
              std::optional<QString>(
                  QStringLiteral("layer(0), index(0): written %1, read %2")
                      .arg(BehaviorRaw{6, 0, 0x070004u, 0}.toString(), BehaviorRaw{}.toString())));
}

} // namespace
} // namespace ruzedor::config
