#pragma once

#include "model/device_config.h"
#include "model/field_json.h"
#include "model/firmware_info.h"

namespace ruzedor::model {

// {"idleTime": 10000, "sleepTime": 600000, "sleepEnabled": true}; missing members take these defaults.
Json toJson(const DeviceConfig& config);
DeviceConfig deviceConfigFromJson(const Json& json);

// {"productCode": -1, "appVersionLeft": 4294967295, "appVersionRight": 4294967295}; missing
// members take these defaults.
Json toJson(const FirmwareInfo& firmware);
FirmwareInfo firmwareInfoFromJson(const Json& json);

} // namespace ruzedor::model
