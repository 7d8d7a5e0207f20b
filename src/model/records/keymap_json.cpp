#include "model/records/keymap_json.h"

#include "model/records/behavior_raw_json.h"

#include <string>

namespace ruzedor::model {

namespace {

Json bindingsToJson(const std::vector<BehaviorRaw>& raws) {
    Json array = Json::array();
    for (const BehaviorRaw& raw : raws) {
        array.push_back(toJson(raw));
    }
    return array;
}

std::vector<BehaviorRaw> bindingsFromJson(const Json& array, const std::string& what) {
    requireArray(array, what);
    std::vector<BehaviorRaw> raws;
    raws.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        const std::string element = what + " element " + std::to_string(i);
        raws.push_back(withJsonContext(
            element, [&] { return behaviorRawFromJson(requireObject(array[i], "the element")); }));
    }
    return raws;
}

Keymap::LayerMap layerMapFromJson(const Json& object) {
    requireObject(object, "\"layerMap\"");
    Keymap::LayerMap layers;
    for (const auto& [key, value] : object.items()) {
        const int layer = parseMapKey(key, "layerMap");
        layers[layer] = bindingsFromJson(value, "layerMap " + key);
    }
    return layers;
}

Keymap::MacroMap macroMapFromJson(const Json& object) {
    requireObject(object, "\"macroMap\"");
    Keymap::MacroMap macros;
    for (const auto& item : object.items()) {
        const int macro = parseMapKey(item.key(), "macroMap");
        macros[macro] =
            withJsonContext("macroMap " + item.key(), [&] { return macroInfoFromJson(item.value()); });
    }
    return macros;
}

} // namespace

Json toJson(const MacroConfig& config) {
    Json json = Json::object();
    json["bindingsCount"] = config.bindingsCount;
    json["defaultTapMs"] = config.defaultTapMs;
    json["defaultWaitMs"] = config.defaultWaitMs;
    return json;
}

MacroConfig macroConfigFromJson(const Json& json) {
    requireObject(json, "MacroConfig");
    const MacroConfig defaults;
    return MacroConfig{
        .bindingsCount = readInteger<int>(json, "bindingsCount", defaults.bindingsCount),
        .defaultTapMs = readInteger<int>(json, "defaultTapMs", defaults.defaultTapMs),
        .defaultWaitMs = readInteger<int>(json, "defaultWaitMs", defaults.defaultWaitMs),
    };
}

Json toJson(const MacroInfo& info) {
    Json json = Json::object();
    json["config"] = toJson(info.config);
    json["bindings"] = bindingsToJson(info.bindings);
    return json;
}

MacroInfo macroInfoFromJson(const Json& json) {
    requireObject(json, "MacroInfo");
    const Json& config = requireObject(requiredMember(json, "config"), "\"config\"");
    const Json& bindings = requiredMember(json, "bindings");
    return MacroInfo{
        .config = withJsonContext("config", [&] { return macroConfigFromJson(config); }),
        .bindings = bindingsFromJson(bindings, "bindings"),
    };
}

Json toJson(const Keymap& keymap) {
    Json layers = Json::object();
    for (const auto& [layer, raws] : keymap.layerMap) {
        layers[std::to_string(layer)] = bindingsToJson(raws);
    }
    Json macros = Json::object();
    for (const auto& [macro, info] : keymap.macroMap) {
        macros[std::to_string(macro)] = toJson(info);
    }
    Json json = Json::object();
    json["layerMap"] = std::move(layers);
    json["macroMap"] = std::move(macros);
    return json;
}

Keymap keymapFromJson(const Json& json) {
    requireObject(json, "Keymap");
    Keymap keymap;
    if (const Json* layers = optionalMember(json, "layerMap")) {
        keymap.layerMap = layerMapFromJson(*layers);
    }
    if (const Json* macros = optionalMember(json, "macroMap")) {
        keymap.macroMap = macroMapFromJson(*macros);
    }
    return keymap;
}

} // namespace ruzedor::model
