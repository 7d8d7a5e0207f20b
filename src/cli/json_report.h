#pragma once

#include "keyboard_link/online_status.h"
#include "model/keys/hid_key_table.h"
#include "model/records/keymap.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <QString>

namespace ruzedor::cli {

// What `status --json` prints for an online keyboard: the model, the tool's and both units'
// firmware versions ("1.2.3", null when a unit does not report one), both battery levels in percent
// (null without a reading) and the warnings as identifiers that do not change with the language
// ("rightUnitNotConnected", "firmwareVersionsDiffer").
nlohmann::ordered_json statusJson(const link::OnlineStatus& status, const QString& toolVersion);

// What `show --json` prints: {"layers": {"0": [binding, ...], ...}}, every layer or only `onlyLayer`.
// A binding holds its key index, kind name, raw id and parameters, and the label the text grid shows.
nlohmann::ordered_json layersJson(const model::Keymap::LayerMap& layers, std::optional<int> onlyLayer,
                                  const model::HidKeyTable& legends);

} // namespace ruzedor::cli
