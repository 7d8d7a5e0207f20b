#include "model/records/macro_room.h"

namespace ruzedor::model {

MacroRoom macroRoom(const MacroInfo& macro, int capacity) {
    // The steps themselves count, as adding refuses by them, not by the stored count field.
    return {static_cast<int>(macro.bindings.size()), capacity};
}

} // namespace ruzedor::model
