#include "model/records/config_repair_record.h"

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

} // namespace ruzedor::model
