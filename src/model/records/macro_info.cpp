#include "model/records/macro_info.h"

#include <QStringList>

namespace ruzedor::model {

MacroInfo MacroInfo::withBindings(std::vector<BehaviorRaw> newBindings) const {
    MacroInfo copy{config, std::move(newBindings)};
    copy.config.bindingsCount = static_cast<int>(copy.bindings.size());
    return copy;
}

QString MacroInfo::toString() const {
    return QStringLiteral("MacroInfo(config: %1, bindings: %2)")
        .arg(config.toString(), behaviorRawListText(bindings));
}

QString behaviorRawListText(const std::vector<BehaviorRaw>& raws) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(raws.size()));
    for (const BehaviorRaw& raw : raws) {
        parts.append(raw.toString());
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace ruzedor::model
