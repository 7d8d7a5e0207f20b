/*
 * Compares a configuration that was written with the one read back and words the first mismatch
 * for the user. Layers are compared before macros, and the search stops at the first mismatch, so
 * later ones go unreported. mapDifference walks the keys of two maps and leaves the comparison of
 * two entries to a callable: bindingsDifference for layers, and for macros a lambda that checks
 * the config and then the bindings. An empty optional passed up through these calls means that no
 * difference was found.
 */
#include "config/config_difference.h"

#include <algorithm>

namespace ruzedor::config {

namespace {

// The three texts go in through one arg call, which fills the markers in a single pass, so a
// percent sign inside a binding's text is not taken for a marker.
QString writtenRead(const QString& place, const QString& written, const QString& read) {
    return QStringLiteral("%1: written %2, read %3").arg(place, written, read);
}

// First difference of two binding lists; `place` is "layer(2)" or "macro(0)".
std::optional<QString> bindingsDifference(const QString& place,
                                          const std::vector<model::BehaviorRaw>& written,
                                          const std::vector<model::BehaviorRaw>& read) {
    // Positions present in both lists are compared before the lengths: with [A, B] written and [A,
    // C, D] read, the text names index(1) and not the count.
    const std::size_t common = std::min(written.size(), read.size());
    for (std::size_t index = 0; index < common; ++index) {
        if (written[index] != read[index])
            return writtenRead(QStringLiteral("%1, index(%2)").arg(place).arg(index),
                               written[index].toString(), read[index].toString());
    }
    if (written.size() != read.size())
        return writtenRead(place + QStringLiteral(" binding count"), QString::number(written.size()),
                           QString::number(read.size()));
    return std::nullopt;
}

template <typename Map, typename EntryDifference>
std::optional<QString> mapDifference(const QString& name, const Map& written, const Map& read,
                                     EntryDifference entryDifference) {
    for (const auto& [key, value] : written) {
        const auto found = read.find(key);
        if (found == read.end())
            return QStringLiteral("%1(%2) is missing").arg(name).arg(key);
        if (auto difference =
                entryDifference(QStringLiteral("%1(%2)").arg(name).arg(key), value, found->second))
            return difference;
    }
    // Keys present in both maps were compared above, so this pass only has to look for keys that
    // exist on the read side alone.
    for (const auto& entry : read) {
        if (!written.contains(entry.first))
            return QStringLiteral("%1(%2) was not written").arg(name).arg(entry.first);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> keymapDifference(const model::Keymap& written, const model::Keymap& read) {
    if (auto layer =
            mapDifference(QStringLiteral("layer"), written.layerMap, read.layerMap, bindingsDifference))
        return layer;
    return mapDifference(QStringLiteral("macro"), written.macroMap, read.macroMap,
                         [](const QString& place, const model::MacroInfo& left,
                            const model::MacroInfo& right) -> std::optional<QString> {
                             if (left.config != right.config)
                                 return writtenRead(place + QStringLiteral(" config"), left.config.toString(),
                                                    right.config.toString());
                             return bindingsDifference(place, left.bindings, right.bindings);
                         });
}

std::optional<QString> deviceConfigDifference(const model::DeviceConfig& written,
                                              const model::DeviceConfig& read) {
    if (written == read)
        return std::nullopt;
    return writtenRead(QStringLiteral("device config"), written.toString(), read.toString());
}

} // namespace ruzedor::config
