// Printed forms go into log lines and error details, so their exact text matters.
#include "model/keyboard/firmware_info.h"
#include "model/keyboard/keymap_spec_info.h"
#include "model/records/device_config.h"
#include "model/records/keymap.h"
#include "model/records/layer_key.h"
#include "model/records/macro_config.h"
#include "model/records/ruzedor_config.h"
#include "model/records/settings_value.h"

#include <functional>
#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

struct PrintCase {
    const char* name;
    // Wrapping the call lets records of unrelated types share one table, since the table sees only
    // the resulting QString.
    std::function<QString()> print;
    const char* expected;
};

class RecordPrinting : public testing::TestWithParam<PrintCase> {};

TEST_P(RecordPrinting, MatchesTheLogFormat) {
    // Converted to std::string so that the text is compared by content with the literal and a
    // mismatch is printed readably.
    EXPECT_EQ(GetParam().print().toStdString(), GetParam().expected);
}

// Layer 1 is listed before layer 0 on purpose: the expected text starts with layer 0, so the order
// must come from the keys and not from insertion. The empty layer 0 also shows that a layer
// without bindings is still printed, as [].
const Keymap smallKeymap{
    .layerMap = {{1, {BehaviorRaw{6, 0, 4, 0}}}, {0, {}}},
    .macroMap = {{2, MacroInfo{MacroConfig{1, 30, 15}, {BehaviorRaw{6, 0, 5, 0}}}}},
};

// Adjacent string literals are joined into one, so the line breaks in this list are not part of
// the expected text; each record prints on a single line. When a field is added or moved in a
// record, the text changes here and also in the records that contain it, such as the config that
// prints firmware, keymap and device settings.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordPrinting,
    testing::Values(
        PrintCase{"FirmwareInfoDefault", [] { return FirmwareInfo{}.toString(); },
                  "FirmwareInfo(productCode: -1, appVersionLeft: 4294967295, appVersionRight: 4294967295)"},
        PrintCase{"MacroConfigDefault", [] { return MacroConfig{}.toString(); },
                  "MacroConfig(bindingsCount: 0, defaultTapMs: 30, defaultWaitMs: 15)"},
        PrintCase{"DeviceConfigDefault", [] { return DeviceConfig{}.toString(); },
                  "DeviceConfig(idleTime: 10000, sleepTime: 600000, sleepEnabled: true)"},
        PrintCase{"DeviceConfigSleepOff",
                  [] {
                      // Uses the lowest idle time and the highest sleep time that the range cases
                      // below print. The sleep time is still written out when sleep is off.
                      return DeviceConfig{5000, 7200000, false}.toString();
                  },
                  "DeviceConfig(idleTime: 5000, sleepTime: 7200000, sleepEnabled: false)"},
        PrintCase{"KeyPosition",
                  [] {
                      return KeyPosition{3, 70}.toString();
                  },
                  "KeyPosition(layer: 3, index: 70)"},
        PrintCase{"SleepTimeRange", [] { return sleepTimeSettings().toString(); },
                  "SettingsValue(defaultValue: 600000, min: 300000, max: 7200000)"},
        PrintCase{"IdleTimeRange", [] { return idleTimeSettings().toString(); },
                  "SettingsValue(defaultValue: 10000, min: 5000, max: 60000)"},
        PrintCase{
            "KeymapSpecInfoInFieldOrder",
            [] { return KeymapSpecInfo{18, 6, 108, 8, 8, 0, 32, 0, 5}.toString(); },
            "KeymapSpecInfo(matrixCols: 18, matrixRows: 6, keymapLength: 108, layerCount: 8, macroCount: 8, "
            "comboCount: 0, macroBindingsMax: 32, comboBindingsMax: 0, bleProfileCount: 5)"},
        PrintCase{
            "KeymapMapsInKeyOrder", [] { return smallKeymap.toString(); },
            "Keymap(layerMap: {0: [], 1: [BehaviorRaw(id: 6, reserved: 0, parameter1: 4, parameter2: 0)]}, "
            "macroMap: {2: MacroInfo(config: MacroConfig(bindingsCount: 1, defaultTapMs: 30, defaultWaitMs: "
            "15), "
            "bindings: [BehaviorRaw(id: 6, reserved: 0, parameter1: 5, parameter2: 0)])})"},
        PrintCase{"EmptyConfig", [] { return emptyConfig().toString(); },
                  "RuzedorConfig(firmware: FirmwareInfo(productCode: -1, appVersionLeft: 4294967295, "
                  "appVersionRight: 4294967295), keymap: Keymap(layerMap: {}, macroMap: {}), "
                  "deviceConfig: DeviceConfig(idleTime: 10000, sleepTime: 600000, sleepEnabled: true))"}),
    [](const testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.name); });

// Both maps are filled in opposite orders with the same pairs. Equality has to depend on keys and
// values alone, or an edit that removes and adds a layer again would look like a change.
TEST(KeymapEquality, IgnoresInsertionOrder) {
    Keymap first;
    first.layerMap.emplace(0, std::vector<BehaviorRaw>{BehaviorRaw{6, 0, 4, 0}});
    first.layerMap.emplace(1, std::vector<BehaviorRaw>{});
    first.macroMap.emplace(0, MacroInfo{});
    first.macroMap.emplace(5, MacroInfo{MacroConfig{0, 10, 10}, {}});
    Keymap second;
    second.macroMap.emplace(5, MacroInfo{MacroConfig{0, 10, 10}, {}});
    second.macroMap.emplace(0, MacroInfo{});
    second.layerMap.emplace(1, std::vector<BehaviorRaw>{});
    second.layerMap.emplace(0, std::vector<BehaviorRaw>{BehaviorRaw{6, 0, 4, 0}});
    EXPECT_EQ(first, second);
    // Layer 1 exists but is empty on one side and holds one default binding on the other. A
    // default binding is still a binding, so the keymaps differ.
    EXPECT_NE(first, second.withLayer(1, {BehaviorRaw{}}));
}

TEST(MacroInfoCopy, NewBindingsCarryTheirCountAndKeepTheTiming) {
    // The timing of 40 and 20 differs from the defaults of 30 and 15, so a copy that rebuilt its
    // config from scratch would be noticed.
    const MacroInfo base{MacroConfig{2, 40, 20}, {BehaviorRaw{6, 0, 4, 0}, BehaviorRaw{6, 0, 5, 0}}};
    const MacroInfo shorter = base.withBindings({BehaviorRaw{6, 0, 7, 0}});
    // The count is derived from the new list, falling from 2 to 1. Plain construction does not do
    // this and keeps whatever count it is given, so changes to the list should go through
    // withBindings.
    EXPECT_EQ(shorter.config, (MacroConfig{1, 40, 20}));
    EXPECT_EQ(shorter.bindings, (std::vector<BehaviorRaw>{BehaviorRaw{6, 0, 7, 0}}));
}

TEST(SettingsValueRange, BoundsAreIncluded) {
    struct Case {
        const SettingsValue& range;
        std::int64_t value;
        bool contained;
        std::int64_t clamped;
    };
    // Values at a bound and one step outside it: 7200000 is contained, while 7200001 is not and
    // clamps back to 7200000. At the lower end 299999 becomes 300000, and for the idle time 4999
    // becomes 5000.
    const Case cases[] = {
        {sleepTimeSettings(), 7200000, true, 7200000}, {sleepTimeSettings(), 7200001, false, 7200000},
        {sleepTimeSettings(), 299999, false, 300000},  {idleTimeSettings(), 4999, false, 5000},
        {idleTimeSettings(), 5000, true, 5000},        {idleTimeSettings(), 60001, false, 60000},
    };
    // The two functions must agree: a contained value comes back from clamp unchanged, and one
    // that is not contained moves to the nearest bound.
    for (const Case& c : cases) {
        EXPECT_EQ(c.range.contains(c.value), c.contained) << c.value;
        EXPECT_EQ(c.range.clamp(c.value), c.clamped) << c.value;
    }
}

} // namespace
} // namespace ruzedor::model
