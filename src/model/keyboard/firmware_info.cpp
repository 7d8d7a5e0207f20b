/*
 * Prints the three fields as decimal numbers, so an absent version appears as 4294967295.
 */
#include "model/keyboard/firmware_info.h"

namespace ruzedor::model {

QString FirmwareInfo::toString() const {
    return QStringLiteral("FirmwareInfo(productCode: %1, appVersionLeft: %2, appVersionRight: %3)")
        .arg(productCode)
        .arg(appVersionLeft)
        .arg(appVersionRight);
}

} // namespace ruzedor::model
