#include "model/records/keymap.h"

#include "model/behavior/behavior_type.h"

#include <algorithm>
#include <QStringList>
#include <utility>

namespace ruzedor::model {

namespace {

template <typename Map, typename ValueText> QString mapText(const Map& map, ValueText valueText) {
    QStringList entries;
    for (const auto& [key, value] : map) {
        entries.append(QString::number(key) + QStringLiteral(": ") + valueText(value));
    }
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace

Keymap Keymap::withLayer(int layer, std::vector<BehaviorRaw> bindings) const {
    Keymap copy = *this;
    copy.layerMap[layer] = std::move(bindings);
    return copy;
}

Keymap Keymap::withMacro(int macro, MacroInfo info) const {
    Keymap copy = *this;
    copy.macroMap[macro] = std::move(info);
    return copy;
}

QString Keymap::toString() const {
    const QString layers =
        mapText(layerMap, [](const std::vector<BehaviorRaw>& raws) { return behaviorRawListText(raws); });
    const QString macros = mapText(macroMap, [](const MacroInfo& info) { return info.toString(); });
    return QStringLiteral("Keymap(layerMap: %1, macroMap: %2)").arg(layers, macros);
}

bool isBlankLayer(const std::vector<BehaviorRaw>& bindings) {
    return std::all_of(bindings.begin(), bindings.end(), [](const BehaviorRaw& binding) {
        const auto type = behaviorTypeFromId(binding.id);
        return type == BehaviorType::undefined || type == BehaviorType::none ||
               type == BehaviorType::transparent;
    });
}

} // namespace ruzedor::model
