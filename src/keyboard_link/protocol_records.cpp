/*
 * Builds the one-line text forms of the protocol records, with field names spelled as in the
 * structs.
 */
#include "keyboard_link/protocol_records.h"

#include "model/records/macro_info.h"

namespace ruzedor::link {

QString Protocol::toString() const {
    return QStringLiteral("Protocol(version: %1)").arg(version);
}

QString KeyboardStatusInfo::toString() const {
    // Each arg call fills the lowest-numbered marker left, so the calls must follow the field
    // order. A battery without a reading appears as 255.
    return QStringLiteral(
               "KeyboardStatusInfo(upTimeMillseconds: %1, batteryLevelLeft: %2, batteryLevelRight: %3)")
        .arg(upTimeMillseconds)
        .arg(batteryLevelLeft)
        .arg(batteryLevelRight);
}

QString KeymapSettingsStatus::toString() const {
    return QStringLiteral("KeymapSettingsStatus(busy: %1, saveError: %2, loadError: %3)")
        .arg(busy)
        .arg(saveError)
        .arg(loadError);
}

QString SettingsStatus::toString() const {
    return QStringLiteral("SettingsStatus(availableByte: %1)").arg(availableByte);
}

QString BehaviorPacket::toString() const {
    return QStringLiteral("BehaviorPacket(raws: ") + model::behaviorRawListText(raws) + QLatin1Char(')');
}

} // namespace ruzedor::link
