#pragma once

#include "model/keyboard/firmware_info.h"
#include "model/records/device_config.h"
#include "model/records/field_json.h"

namespace ruzedor::model {

// {"idleTime": 10000, "sleepTime": 600000, "sleepEnabled": true}; missing members take these defaults.
Json toJson(const DeviceConfig& config);
DeviceConfig deviceConfigFromJson(const Json& json);

// {"productCode": -1, "appVersionLeft": 4294967295, "appVersionRight": 4294967295}; missing
// members take these defaults.
Json toJson(const FirmwareInfo& firmware);
FirmwareInfo firmwareInfoFromJson(const Json& json);

} // namespace ruzedor::model
