/*
 * Converts the whole keyboard state to JSON and back. Reading starts from the factory state and
 * replaces only what the JSON holds, section by section, so a partial or hand-written file still
 * yields a complete state. Sections that are objects have their own readers, run through
 * readSection; values out of range and a keymap that does not fit end in model::JsonFormatError.
 * An error in any section throws, so the caller never receives a half-read state.
 */
#include "virtual_keyboard/state_json.h"

#include "model/records/device_config_json.h"
#include "model/records/keymap_json.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/faults_json.h"
#include "virtual_keyboard/keymap_store.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace ruzedor::vk {

namespace {

using model::Json;

constexpr std::int64_t byteMax = 255;
constexpr std::int64_t u32Max = std::numeric_limits<std::uint32_t>::max();

// The fields of the state file's "spec" object in record order, with a pointer to each.
struct SpecField {
    const char* key;
    // A pointer to member, so one loop can read or write the field in whichever record it is
    // given.
    int model::KeymapSpecInfo::*field;
};

// Both spec conversions walk this table, so a field added here is written and read alike, while
// one left out would silently keep its factory value on loading.
constexpr std::array<SpecField, 9> specFields{{
    {"matrixCols", &model::KeymapSpecInfo::matrixCols},
    {"matrixRows", &model::KeymapSpecInfo::matrixRows},
    {"keymapLength", &model::KeymapSpecInfo::keymapLength},
    {"layerCount", &model::KeymapSpecInfo::layerCount},
    {"macroCount", &model::KeymapSpecInfo::macroCount},
    {"comboCount", &model::KeymapSpecInfo::comboCount},
    {"macroBindingsMax", &model::KeymapSpecInfo::macroBindingsMax},
    {"comboBindingsMax", &model::KeymapSpecInfo::comboBindingsMax},
    {"bleProfileCount", &model::KeymapSpecInfo::bleProfileCount},
}};

// Requires that the member exists: the pointer from optionalMember is dereferenced unchecked, so
// callers test with `has` first. `read` gets the section only after it has proved to be an object.
template <typename Read> auto readSection(const Json& root, const char* key, Read&& read) {
    return model::withJsonContext(
        key, [&] { return read(model::requireObject(*model::optionalMember(root, key), key)); });
}

model::FirmwareInfo firmwareFromJson(const Json& object) {
    const model::FirmwareInfo factory = factoryFirmware();
    // The product code travels as one byte; other values are still kept to report what they become.
    return model::FirmwareInfo{
        static_cast<int>(model::readInteger(object, "productCode", factory.productCode,
                                            std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max())),
        static_cast<std::uint32_t>(
            model::readInteger(object, "appVersionLeft", factory.appVersionLeft, 0, u32Max)),
        static_cast<std::uint32_t>(
            model::readInteger(object, "appVersionRight", factory.appVersionRight, 0, u32Max)),
    };
}

Json toJson(const model::KeymapSpecInfo& spec) {
    Json json = Json::object();
    for (const SpecField& field : specFields) {
        json[field.key] = spec.*field.field;
    }
    return json;
}

model::KeymapSpecInfo specFromJson(const Json& object) {
    // Starting from the factory record makes each field its own default: a missing key reads back
    // the value already there. A value must lie in 0 to 255, so 256 is refused.
    model::KeymapSpecInfo spec = factorySpec();
    for (const SpecField& field : specFields) {
        spec.*field.field =
            static_cast<int>(model::readInteger(object, field.key, spec.*field.field, 0, byteMax));
    }
    return spec;
}

Json toJson(const KeyboardStatus& status) {
    return Json{{"upTimeMillseconds", status.upTimeMillseconds},
                {"batteryLevelLeft", status.batteryLevelLeft},
                {"batteryLevelRight", status.batteryLevelRight}};
}

KeyboardStatus statusFromJson(const Json& object) {
    // The member initializers of a fresh status serve as the factory values.
    const KeyboardStatus factory;
    KeyboardStatus status;
    status.upTimeMillseconds = static_cast<std::uint32_t>(
        model::readInteger(object, "upTimeMillseconds", factory.upTimeMillseconds, 0, u32Max));
    status.batteryLevelLeft = static_cast<std::uint8_t>(
        model::readInteger(object, "batteryLevelLeft", factory.batteryLevelLeft, 0, byteMax));
    status.batteryLevelRight = static_cast<std::uint8_t>(
        model::readInteger(object, "batteryLevelRight", factory.batteryLevelRight, 0, byteMax));
    return status;
}

// Layers and macros the file leaves out keep their factory content.
model::Keymap keymapFromJson(const Json& object) {
    const model::Keymap fromFile = model::keymapFromJson(object);
    model::Keymap keymap = factoryKeymap();
    // Replacement is by whole layer or macro, not by single binding: a layer given with three
    // bindings loses its factory ones, and its remaining positions become undefined.
    for (const auto& [layer, bindings] : fromFile.layerMap) {
        keymap.layerMap[layer] = bindings;
    }
    for (const auto& [macro, info] : fromFile.macroMap) {
        keymap.macroMap[macro] = info;
    }
    try {
        // Round trip through the flash: short layers are filled with undefined bindings.
        return KeymapStore(keymap).toKeymap();
    } catch (const KeymapShapeError& error) {
        // A layer or macro number the keyboard lacks shows up here; rethrown as a format error, it
        // reaches the handler in loadStateText like any other bad value.
        throw model::JsonFormatError(error.what());
    }
}

model::DeviceConfig deviceConfigFromJson(const Json& object) {
    const model::DeviceConfig config = model::deviceConfigFromJson(object);
    // Both times may run from 0 to 4294967295; -1 and 4294967296 throw.
    for (const std::int64_t time : {config.idleTime, config.sleepTime}) {
        if (time < 0 || time > u32Max) {
            throw model::JsonFormatError("time " + std::to_string(time) + " does not fit 32 bits");
        }
    }
    return config;
}

} // namespace

Json toJson(const KeyboardState& state) {
    Json json = Json::object();
    // The first three sections use the model's converters, which gives them the same form as in a
    // configuration file.
    json["firmware"] = model::toJson(state.firmware);
    json["keymap"] = model::toJson(state.keymap);
    json["deviceConfig"] = model::toJson(state.deviceConfig);
    json["protocolVersion"] = state.protocolVersion;
    json["spec"] = toJson(state.spec);
    json["status"] = toJson(state.status);
    json["faults"] = toJson(state.faults);
    return json;
}

KeyboardState keyboardStateFromJson(const Json& json) {
    const Json& root = model::requireObject(json, "state");
    // A section missing from the JSON keeps what is set here.
    KeyboardState state = factoryState();
    const auto has = [&root](const char* key) { return model::optionalMember(root, key) != nullptr; };
    if (has("firmware")) {
        state.firmware = readSection(root, "firmware", firmwareFromJson);
    }
    if (has("keymap")) {
        state.keymap = readSection(root, "keymap", keymapFromJson);
    }
    if (has("deviceConfig")) {
        state.deviceConfig = readSection(root, "deviceConfig", deviceConfigFromJson);
    }
    // Read straight from the root, as it is a plain number and not an object; the factory value is
    // passed as the default, so no presence test is needed.
    state.protocolVersion = static_cast<std::uint16_t>(model::readInteger(
        root, "protocolVersion", state.protocolVersion, 0, std::numeric_limits<std::uint16_t>::max()));
    if (has("spec")) {
        state.spec = readSection(root, "spec", specFromJson);
    }
    if (has("status")) {
        state.status = readSection(root, "status", statusFromJson);
    }
    if (has("faults")) {
        state.faults = readSection(root, "faults", faultsFromJson);
    }
    return state;
}

} // namespace ruzedor::vk
