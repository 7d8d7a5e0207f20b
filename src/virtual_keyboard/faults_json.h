#pragma once

#include "model/records/field_json.h"
#include "virtual_keyboard/faults.h"

namespace ruzedor::vk {

// {"responseDelayMs": 0, "storageBusyAnswers": 2, "saveError": false, "wrongEcho": null,
//  "unansweredCommand": null, "disconnectAfterAnswers": null, "rightUnitAbsent": false,
//  "secondKeyboard": false, "otherProductDevice": false, "noKeyboard": false}
model::Json toJson(const Faults& faults);
// Missing members keep the well-behaved values. Unknown members are format errors: a misspelt
// fault must not pass silently as a keyboard without faults.
Faults faultsFromJson(const model::Json& json);

} // namespace ruzedor::vk
