#include "model/records/macro_config.h"

namespace ruzedor::model {

QString MacroConfig::toString() const {
    return QStringLiteral("MacroConfig(bindingsCount: %1, defaultTapMs: %2, defaultWaitMs: %3)")
        .arg(bindingsCount)
        .arg(defaultTapMs)
        .arg(defaultWaitMs);
}

} // namespace ruzedor::model
