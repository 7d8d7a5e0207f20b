/*
 * Pins down how two keyboard configurations are compared: which differences are listed, in what
 * order, and with which value on either side. The first test edits copies of one small base
 * configuration and checks the comparison of the base with each copy against a hand-written
 * result. The second makes edits whose number per layer is known and queries the result. Keys and
 * macro steps are matched by position, and a side that has nothing at a position is std::nullopt.
 */
#include "config/files/config_comparison.h"

#include <gtest/gtest.h>

namespace ruzedor::config {
namespace {

using model::BehaviorRaw;

const BehaviorRaw keyA{6, 0, 0x070004u, 0};
const BehaviorRaw keyB{6, 0, 0x070005u, 0};
const BehaviorRaw transparent{14, 0, 0, 0};

// The arguments follow the order of the aggregate: keys, macro steps, settings. A case with
// settings alone therefore passes two empty lists first.
ConfigComparison changes(std::vector<BindingChange> keys, std::vector<BindingChange> macroSteps = {},
                         std::vector<SettingChange> settings = {}) {
    return {std::move(keys), std::move(macroSteps), std::move(settings)};
}

// The first macro number, 2, is its step count, followed by a tap time of 30 and a wait of 15. The
// expected values in the cases rest on these numbers and on four keys per layer.
model::RuzedorConfig sampleConfig() {
    model::RuzedorConfig config;
    config.firmware.productCode = 1;
    for (int layer = 0; layer < 2; ++layer)
        config.keymap.layerMap[layer] = std::vector<BehaviorRaw>(4, keyA);
    config.keymap.macroMap[0] = model::MacroInfo{{2, 30, 15}, {keyA, keyB}};
    return config;
}

TEST(ConfigComparison, ListsEveryDifferenceInLayerMacroAndSettingOrder) {
    const model::RuzedorConfig before = sampleConfig();
    struct Case {
        const char* name;
        model::RuzedorConfig after;
        ConfigComparison expected;
    };
    model::RuzedorConfig twoKeys = before;
    // Layer 1 is edited before layer 0, yet layer 0 comes first in the expected list, so the order
    // follows the position and not the edits.
    twoKeys.keymap.layerMap[1][3] = transparent;
    twoKeys.keymap.layerMap[0][1] = keyB;
    model::RuzedorConfig extraLayer = before;
    extraLayer.keymap.layerMap[2] = {keyB};
    model::RuzedorConfig shorterLayer = before;
    shorterLayer.keymap.layerMap[0].pop_back();
    model::RuzedorConfig macroStep = before;
    // A step inserted in the middle gives two changes, because steps are compared by index: step 1
    // goes from keyB to transparent and step 2 from nothing to keyB.
    macroStep.keymap.macroMap[0] = before.keymap.macroMap.at(0).withBindings({keyA, transparent, keyB});
    model::RuzedorConfig macroTiming = before;
    macroTiming.keymap.macroMap[0].config.defaultWaitMs = 20;
    model::RuzedorConfig newMacro = before;
    // The base has no macro 3, so its timing is compared with 30 and 15: tap time 40 is listed as
    // a change from 30, while the equal wait of 15 is not listed.
    newMacro.keymap.macroMap[3] = model::MacroInfo{{1, 40, 15}, {keyB}};
    model::RuzedorConfig device = before;
    device.deviceConfig = device.deviceConfig.withIdleTime(45000).withSleepEnabled(false);
    model::RuzedorConfig otherFirmware = before;
    otherFirmware.firmware.appVersionLeft = 7;
    const Case cases[] = {
        {"two keys on two layers", twoKeys, changes({{0, 1, keyA, keyB}, {1, 3, keyA, transparent}})},
        {"a layer only after", extraLayer, changes({{2, 0, std::nullopt, keyB}})},
        {"a key only before", shorterLayer, changes({{0, 3, keyA, std::nullopt}})},
        {"macro steps", macroStep, changes({}, {{0, 1, keyB, transparent}, {0, 2, std::nullopt, keyB}})},
        {"macro timing", macroTiming,
         changes({}, {}, {{0, QStringLiteral("defaultWaitMs"), QStringLiteral("15"), QStringLiteral("20")}})},
        {"a new macro", newMacro,
         changes({}, {{3, 0, std::nullopt, keyB}},
                 {{3, QStringLiteral("defaultTapMs"), QStringLiteral("30"), QStringLiteral("40")}})},
        {"device settings", device,
         changes(
             {}, {},
             {{std::nullopt, QStringLiteral("idleTime"), QStringLiteral("10000"), QStringLiteral("45000")},
              {std::nullopt, QStringLiteral("sleepEnabled"), QStringLiteral("true"),
               QStringLiteral("false")}})},
        {"firmware identity only", otherFirmware, changes({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConfigComparison comparison = compareConfigs(before, c.after);
        EXPECT_EQ(comparison, c.expected);
        EXPECT_EQ(comparison.isEqual(), c.expected.changeCount() == 0);
    }
}

TEST(ConfigComparison, CountsAndFindsTheChangedKeysPerLayer) {
    const model::RuzedorConfig before = sampleConfig();
    model::RuzedorConfig after = before;
    after.keymap.layerMap[0][0] = keyB;
    after.keymap.layerMap[0][2] = keyB;
    after.keymap.layerMap[1][1] = keyB;
    after.keymap.macroMap[0].bindings[0] = keyB;

    const ConfigComparison comparison = compareConfigs(before, after);

    EXPECT_EQ(comparison.keyChangesPerLayer(), (std::map<int, int>{{0, 2}, {1, 1}}));
    EXPECT_TRUE(comparison.keyDiffers(0, 2));
    EXPECT_TRUE(comparison.keyDiffers(1, 1));
    EXPECT_FALSE(comparison.keyDiffers(0, 1));
    EXPECT_FALSE(comparison.keyDiffers(1, 2));
    // Three keys and one macro step: the step counts in the total but has no place in the
    // per-layer map.
    EXPECT_EQ(comparison.changeCount(), 4u);
}

} // namespace
} // namespace ruzedor::config
