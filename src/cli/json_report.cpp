/*
 * Builds the JSON values for the keyboard's status and for its layers; printing them is left to
 * the caller. Small helpers turn each special "no value" number into null, so a reader of the JSON
 * never meets an internal marker. Ordered objects keep the members in the order written here,
 * which makes the output stable. Labels come from gridLabel and thus agree with the text grids.
 */
#include "cli/json_report.h"

#include "cli/layer_grid.h"
#include "model/behavior/behavior_type.h"
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keyboard/online_status_text.h"

namespace ruzedor::cli {

namespace {

nlohmann::ordered_json firmwareVersion(std::uint32_t version) {
    // The marker is compared before formatting, as it would otherwise be printed like a real
    // version.
    if (version == model::FirmwareInfo::noAppVersion)
        return nullptr;
    return model::formatFirmwareVersion(version).toStdString();
}

nlohmann::ordered_json batteryLevel(int level) {
    if (level == link::KeyboardStatusInfo::noBatteryLevel)
        return nullptr;
    return level;
}

// A product code that modelName refuses must not cost the whole report: the name becomes null, and
// productCode beside it still shows the number.
nlohmann::ordered_json modelNameOf(int productCode) {
    try {
        return model::modelName(productCode).toStdString();
    } catch (const model::KeyboardException&) {
        return nullptr;
    }
}

// These strings are part of the output format that scripts may test, so they are kept apart from
// the translated messages. Without a default case, compilers can warn when a new problem has no
// identifier here.
const char* warningId(model::RightUnitProblem problem) {
    switch (problem) {
    case model::RightUnitProblem::notConnected:
        return "rightUnitNotConnected";
    case model::RightUnitProblem::versionsDiffer:
        return "firmwareVersionsDiffer";
    }
    return "unknown";
}

nlohmann::ordered_json bindingJson(std::size_t index, const model::BehaviorRaw& binding,
                                   const model::HidKeyTable& legends) {
    const auto type = model::behaviorTypeFromId(binding.id);
    // Each inner pair starts with a string, which makes nlohmann's library read the list as an
    // object and not as an array.
    return {
        {"index", index},
        {"type", type ? nlohmann::ordered_json(model::behaviorTypeName(*type).toStdString()) : nullptr},
        {"id", binding.id},
        {"parameter1", binding.parameter1},
        {"parameter2", binding.parameter2},
        {"label", gridLabel(binding, legends).toStdString()},
    };
}

} // namespace

nlohmann::ordered_json statusJson(const link::OnlineStatus& status, const QString& toolVersion) {
    const model::FirmwareInfo& firmware = status.firmwareInfo;
    const link::KeyboardStatusInfo& battery = status.keyboardStatusInfo;
    // Created as an array on purpose: a default value would print as null, whereas this prints as
    // [] when there is nothing to warn about.
    nlohmann::ordered_json warnings = nlohmann::ordered_json::array();
    if (const auto problem = model::rightUnitProblem(firmware.appVersionLeft, firmware.appVersionRight,
                                                     battery.batteryLevelRight))
        warnings.push_back(warningId(*problem));
    return {
        {"model", modelNameOf(firmware.productCode)},
        {"productCode", firmware.productCode},
        {"versions",
         {{"tool", toolVersion.toStdString()},
          {"left", firmwareVersion(firmware.appVersionLeft)},
          {"right", firmwareVersion(firmware.appVersionRight)}}},
        {"batteries",
         {{"left", batteryLevel(battery.batteryLevelLeft)},
          {"right", batteryLevel(battery.batteryLevelRight)}}},
        {"warnings", warnings},
    };
}

nlohmann::ordered_json layersJson(const model::Keymap::LayerMap& layers, std::optional<int> onlyLayer,
                                  const model::HidKeyTable& legends) {
    // Starts as an object so that a selection matching no layer gives {"layers": {}} and not null.
    nlohmann::ordered_json byLayer = nlohmann::ordered_json::object();
    for (const auto& [layer, bindings] : layers) {
        if (onlyLayer && layer != *onlyLayer)
            continue;
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // The position in the list is the key index, so bindings are written in keymap order and
        // none is skipped, not even an empty one.
        for (std::size_t index = 0; index < bindings.size(); ++index)
            list.push_back(bindingJson(index, bindings[index], legends));
        // JSON member names are strings, so layer 0 is stored under "0".
        byLayer[std::to_string(layer)] = std::move(list);
    }
    return {{"layers", std::move(byLayer)}};
}

} // namespace ruzedor::cli
