/*
 * Renders the loaded and the edited device settings as one text.
 */
#include "config/edits/device_config_edit_state.h"

namespace ruzedor::config {

QString DeviceConfigEditState::toString() const {
    return QStringLiteral("DeviceConfigEditState(base: %1, edit: %2)").arg(base.toString(), edit.toString());
}

} // namespace ruzedor::config
