/*
 * Supplies the version text as fixed at compile time.
 */
#include "config/files/config_file_version.h"

namespace ruzedor::config {

QString toolVersionText() {
    return QStringLiteral(RUZEDOR_TOOL_VERSION);
}

} // namespace ruzedor::config
