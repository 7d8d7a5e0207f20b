/*
 * Supplies two parts of a repair record: the reason matching a parameter fault and the hexadecimal
 * text of a binding's unknown key usages.
 */
#include "model/records/config_repair_record.h"

#include "model/behavior/behavior_codec.h"

#include <QStringList>

namespace ruzedor::model {

RepairReason repairReasonOf(ParameterFault fault) {
    switch (fault) {
    case ParameterFault::unknownKey:
        return RepairReason::unknownKey;
    case ParameterFault::noSuchLayer:
        return RepairReason::noSuchLayer;
    case ParameterFault::noSuchMacro:
        return RepairReason::noSuchMacro;
    case ParameterFault::noSuchProfile:
        return RepairReason::noSuchProfile;
    case ParameterFault::timeOutOfRange:
        break;
    }
    return RepairReason::timeOutOfRange;
}

QString unknownKeyCodes(const BehaviorRaw& raw) {
    QStringList codes;
    for (const std::uint32_t usage : unknownKeyUsages(raw)) {
        // The prefix is added after upper-casing, so its x stays lower case: usage 0x7FFFF becomes
        // "7ffff", "7FFFF", "07FFFF" and finally "0x07FFFF".
        codes << QStringLiteral("0x") +
                     QString::number(usage, 16).toUpper().rightJustified(6, QLatin1Char('0'));
    }
    return codes.join(QStringLiteral(", "));
}

} // namespace ruzedor::model
