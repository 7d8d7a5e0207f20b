#pragma once

#include "model/keys/hid_key_table.h"
#include "model/records/config_repair_record.h"
#include "model/records/config_verification.h"
#include "model/records/keymap.h"

#include <QString>

namespace ruzedor::model {

// The texts of the repair report, in the current language, shared by the window and the
// command-line tool. A layer key is named by its legend on the base layer of `keymap` (with the
// key's binding index), through `legends`; macro steps count from 1, as the user sees the tiles.

// "layer 0, key 12 (Q)", "macro 2, step 6", "macro 2, tap time", "idle time"
QString repairPlaceText(const RepairPlace& place, const Keymap& keymap, const HidKeyTable& legends);
// "the layer does not exist"
QString repairReasonText(RepairReason reason);
// What the user can do about a binding refused for `reason`: "Choose a layer from 0 to 7."
QString repairFixText(RepairReason reason);
// The plain detail of an upload refused for a binding: "macro 2, step 6 (kp key:0): the key code
// is unknown. Choose a key or remove it."
QString refusedBindingText(const RefusedBinding& refused, const Keymap& keymap, const HidKeyTable& legends);
// "layer 0, key 12 (Q): mo 12 → Undefined: the layer does not exist"; times in the unit of the
// page that shows them ("idle time: 4 s → 5 s: …", "macro 0, wait time: 20000 ms → 10000 ms: …"),
// an unknown key by the code read ("… unknown key code 0x07FFFF → Undefined: …").
QString repairText(const ConfigRepair& repair, const Keymap& keymap, const HidKeyTable& legends);
// The value a repair replaced as repairText shows it: "mo 12", "unknown key code 0x07FFFF", "4 s".
QString repairedValueText(const ConfigRepair& repair);
// "unknown key code 0x07FFFF" for a binding whose key codes no key has; empty for any other.
QString unknownKeyText(const BehaviorRaw& raw);

} // namespace ruzedor::model
