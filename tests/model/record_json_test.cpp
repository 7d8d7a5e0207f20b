/*
 * Checks the conversion between keyboard records and JSON in both directions. Text is first parsed
 * into a Json value, then a FromJson function turns that into a record, and toJson with dump leads
 * back to text. Absent or null members mostly become defaults, while a wrong type, a number out of
 * range or a bad map key raises JsonFormatError. The reject cases run through one parameterised
 * test that compares part of the message, which names the place of the bad value.
 */
#include "model/records/behavior_raw_json.h"
#include "model/records/device_config_json.h"
#include "model/records/keymap_json.h"
#include "model/records/ruzedor_config_json.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace ruzedor::model {
namespace {

Json parse(const char* text) {
    return Json::parse(text);
}

TEST(RecordJson, EmptyObjectsReadAsDefaults) {
    EXPECT_EQ(keymapFromJson(parse("{}")), Keymap{});
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas inside would split the value into several macro arguments.
    EXPECT_EQ(deviceConfigFromJson(parse("{}")), (DeviceConfig{10000, 600000, true}));
    EXPECT_EQ(firmwareInfoFromJson(parse("{}")), (FirmwareInfo{-1, 4294967295U, 4294967295U}));
    EXPECT_EQ(macroConfigFromJson(parse("{}")), (MacroConfig{0, 30, 15}));
    EXPECT_EQ(ruzedorConfigFromJson(parse("{}")), emptyConfig());
}

TEST(RecordJson, NullMembersReadAsDefaults) {
    EXPECT_EQ(deviceConfigFromJson(parse(R"({"idleTime":null,"sleepTime":null,"sleepEnabled":null})")),
              DeviceConfig{});
    // A null map reads as an empty one. This leniency has a limit: a null config inside a macro is
    // refused, as MacroInfoNeedsConfigAndBindings shows.
    EXPECT_EQ(keymapFromJson(parse(R"({"layerMap":null,"macroMap":null})")), Keymap{});
    EXPECT_EQ(ruzedorConfigFromJson(parse(R"({"firmware":null,"keymap":null,"deviceConfig":null})")),
              emptyConfig());
}

TEST(RecordJson, NumbersAreTruncatedTowardZero) {
    EXPECT_EQ(behaviorRawFromJson(parse(R"({"id":6.9})")), (BehaviorRaw{6, 0, 0, 0}));
    // The fraction is dropped before the range is checked. So 4294967295.7 still fits 32 bits and
    // -0.9 becomes 0; checking the raw number first would refuse both.
    EXPECT_EQ(behaviorRawFromJson(parse(R"({"parameter1":4294967295.7,"parameter2":-0.9})")),
              (BehaviorRaw{0, 0, 4294967295U, 0}));
    EXPECT_EQ(firmwareInfoFromJson(parse(R"({"productCode":-1.5})")).productCode, -1);
    // The result, 4999, is below the minimum of idleTimeSettings(). Reading does not clamp to the
    // settings range.
    EXPECT_EQ(deviceConfigFromJson(parse(R"({"idleTime":4999.99})")).idleTime, 4999);
}

TEST(RecordJson, UnknownKeysAreIgnored) {
    EXPECT_EQ(behaviorRawFromJson(parse(R"({"id":3,"colour":"red"})")), (BehaviorRaw{3, 0, 0, 0}));
}

TEST(RecordJson, WritesKeysInFieldOrderAsIntegers) {
    const Keymap keymap{
        .layerMap = {{0, {BehaviorRaw{6, 0, 458756, 0}}}},
        .macroMap = {{1, MacroInfo{MacroConfig{1, 30, 15}, {BehaviorRaw{6, 0, 5, 0}}}}},
    };
    // The text is compared exactly, so member order counts: an object type that sorts its keys
    // would write parameter1 before reserved and fail. The integer map keys become strings, since
    // JSON object keys are text.
    EXPECT_EQ(toJson(keymap).dump(),
              R"({"layerMap":{"0":[{"id":6,"reserved":0,"parameter1":458756,"parameter2":0}]},)"
              R"("macroMap":{"1":{"config":{"bindingsCount":1,"defaultTapMs":30,"defaultWaitMs":15},)"
              R"("bindings":[{"id":6,"reserved":0,"parameter1":5,"parameter2":0}]}}})");
    EXPECT_EQ(toJson(emptyConfig()).dump(),
              R"({"firmware":{"productCode":-1,"appVersionLeft":4294967295,"appVersionRight":4294967295},)"
              R"("keymap":{"layerMap":{},"macroMap":{}},)"
              R"("deviceConfig":{"idleTime":10000,"sleepTime":600000,"sleepEnabled":true}})");
}

TEST(RecordJson, KeymapRoundTripKeepsIntegerKeys) {
    Keymap keymap;
    // As text "10" sorts before "2", so these keys show whether the numbers themselves survive.
    // withLayer returns the changed keymap, so its result has to be assigned back.
    for (int layer : {10, 0, 2}) {
        keymap = keymap.withLayer(layer, {BehaviorRaw{static_cast<std::uint8_t>(layer), 7, 4294967295U, 1}});
    }
    // The values are deliberately inconsistent: a count of 99 beside two bindings, a negative time
    // and a negative map key. They must come back unchanged, so neither direction may correct or
    // reject them.
    keymap =
        keymap.withMacro(-1, MacroInfo{MacroConfig{99, -5, 70000}, {BehaviorRaw{}, BehaviorRaw{1, 2, 3, 4}}});
    const RuzedorConfig config{FirmwareInfo{1, 0x010203, 7}, keymap, DeviceConfig{1, 2, false}};
    // Goes through real text rather than handing the Json value straight back, so printing and
    // parsing of the numbers are covered too.
    const RuzedorConfig back = ruzedorConfigFromJson(parse(toJson(config).dump().c_str()));
    EXPECT_EQ(back, config);
    EXPECT_TRUE(back.keymap.layerMap.contains(10));
    EXPECT_TRUE(back.keymap.macroMap.contains(-1));
}

TEST(RecordJson, MacroInfoNeedsConfigAndBindings) {
    EXPECT_THROW(macroInfoFromJson(parse(R"({"bindings":[]})")), JsonFormatError);
    EXPECT_THROW(macroInfoFromJson(parse(R"({"config":{}})")), JsonFormatError);
    // For config, null counts as absent and is an error, whereas an empty object is accepted and
    // filled with defaults.
    EXPECT_THROW(macroInfoFromJson(parse(R"({"config":null,"bindings":[]})")), JsonFormatError);
    EXPECT_EQ(macroInfoFromJson(parse(R"({"config":{},"bindings":[]})")), MacroInfo{});
}

// Every malformed document fails with a format error whose text points at the culprit.
struct BadCase {
    const char* name;
    // Holds the read as a function so that the exception is thrown inside the test body and not
    // while the parameter list is being built.
    std::function<void()> read;
    const char* messagePart;
};

class RecordJsonRejects : public testing::TestWithParam<BadCase> {};

TEST_P(RecordJsonRejects, WithAClearMessage) {
    try {
        GetParam().read();
        // Reached only when nothing was thrown. An exception of another type passes the catch
        // below, and the test framework reports it as a failure.
        FAIL() << "no error";
    } catch (const JsonFormatError& error) {
        // Searches for a fragment, so a case needs to spell out only the part of the message it
        // cares about.
        EXPECT_NE(std::string(error.what()).find(GetParam().messagePart), std::string::npos) << error.what();
    }
}

std::function<void()> readKeymap(const char* text) {
    // Captures the pointer, not the characters. That holds for string literals, which live as long
    // as the program; a temporary string would be gone before the read runs.
    return [text] { keymapFromJson(Json::parse(text)); };
}

std::function<void()> readRaw(const char* text) {
    return [text] { behaviorRawFromJson(Json::parse(text)); };
}

std::function<void()> readDevice(const char* text) {
    return [text] { deviceConfigFromJson(Json::parse(text)); };
}

std::function<void()> readFirmware(const char* text) {
    return [text] { firmwareInfoFromJson(Json::parse(text)); };
}

// JSON text has no way to write NaN or infinity, so these values are put into a Json object
// directly.
std::function<void()> readDeviceValue(double idleTime) {
    return [idleTime] { deviceConfigFromJson(Json{{"idleTime", idleTime}}); };
}

// The numbers sit just past a limit: 4294967296 is one above 32 bits, and 18446744073709551615
// would turn into -1 if squeezed into a signed 64-bit type. Messages quote the number as written,
// so -1.5 is reported although it is truncated to -1. In nested records the outer reader puts its
// place in front, as in "layerMap 3 element 0:". Case names become test names, so they must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordJsonRejects,
    testing::Values(
        BadCase{"TextForNumber", readRaw(R"({"id":"6"})"), R"("id" must be a number, but is "6")"},
        BadCase{"BoolForNumber", readDevice(R"({"idleTime":true})"), R"("idleTime" must be a number)"},
        BadCase{"NumberForBool", readDevice(R"({"sleepEnabled":1})"), R"("sleepEnabled" must be a boolean)"},
        BadCase{"NegativeParameter", readRaw(R"({"parameter1":-1})"),
                R"("parameter1" value -1 is out of range)"},
        BadCase{"HugeParameter", readRaw(R"({"parameter2":4294967296})"), R"("parameter2" value 4294967296)"},
        BadCase{"HugeFloatParameter", readRaw(R"({"parameter1":1e300})"), R"("parameter1" value 1e+300)"},
        BadCase{"IdAboveAByte", readRaw(R"({"id":256})"), R"("id" value 256 is out of range 0..255)"},
        BadCase{"ReservedBelowZero", readRaw(R"({"reserved":-1.5})"), R"("reserved" value -1.5)"},
        BadCase{"UnsignedAbove64Bit", readDevice(R"({"sleepTime":18446744073709551615})"),
                R"("sleepTime" value)"},
        BadCase{"ProductCodeAboveInt", readFirmware(R"({"productCode":3000000000})"),
                R"("productCode" value)"},
        BadCase{"NegativeVersion", readFirmware(R"({"appVersionLeft":-1})"), R"("appVersionLeft" value -1)"},
        BadCase{"NotANumber", readDeviceValue(std::nan("")), R"("idleTime" value NaN)"},
        BadCase{"Infinity", readDeviceValue(std::numeric_limits<double>::infinity()),
                R"("idleTime" value Infinity)"},
        BadCase{"LayerKeyNotDecimal", readKeymap(R"({"layerMap":{"x1":[]}})"), R"("layerMap" key "x1")"},
        BadCase{"LayerKeyFraction", readKeymap(R"({"layerMap":{"1.5":[]}})"),
                R"(key "1.5" is not a decimal)"},
        BadCase{"LayerKeyHex", readKeymap(R"({"layerMap":{"0x1":[]}})"), R"(key "0x1")"},
        BadCase{"LayerKeyEmpty", readKeymap(R"({"layerMap":{"":[]}})"), R"(key "" is not)"},
        BadCase{"LayerKeyTooBig", readKeymap(R"({"layerMap":{"99999999999":[]}})"), R"(key "99999999999")"},
        BadCase{"MacroKeyBlank", readKeymap(R"({"macroMap":{" 1":{}}})"), R"("macroMap" key " 1")"},
        BadCase{"LayerNotArray", readKeymap(R"({"layerMap":{"0":{}}})"), "layerMap 0 must be an array"},
        BadCase{"LayerMapNotObject", readKeymap(R"({"layerMap":[]})"), R"("layerMap" must be an object)"},
        BadCase{"LayerElementNotObject", readKeymap(R"({"layerMap":{"0":[{},5]}})"),
                "layerMap 0 element 1: the element must be an object, but is 5"},
        BadCase{"NestedRangeNamesPlace", readKeymap(R"({"layerMap":{"3":[{"parameter1":-7}]}})"),
                R"(layerMap 3 element 0: "parameter1" value -7)"},
        BadCase{"MacroNotObject", readKeymap(R"({"macroMap":{"0":[]}})"),
                "macroMap 0: MacroInfo must be an object"},
        BadCase{"MacroTimingText",
                readKeymap(R"({"macroMap":{"0":{"config":{"defaultTapMs":"x"},"bindings":[]}}})"),
                R"(macroMap 0: config: "defaultTapMs" must be a number)"},
        BadCase{"ConfigPartNotObject", [] { ruzedorConfigFromJson(Json::parse(R"({"keymap":7})")); },
                "keymap: Keymap must be an object, but is 7"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ruzedor::model
