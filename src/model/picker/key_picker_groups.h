#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/behavior_checks.h"

#include <map>
#include <QString>
#include <vector>

namespace ruzedor::model {

enum class KeyGroupCategory { iso, quantum, keyboard };

// One named list of ready-made behaviors. A "_" in the name nests groups ("Layer_To Layer").
struct KeyGroup {
    QString name;
    std::vector<Behavior> behaviors;

    friend bool operator==(const KeyGroup&, const KeyGroup&) = default;
};

// Groups per category, each category's groups in their fixed order.
using CategorizedKeyMap = std::map<KeyGroupCategory, std::vector<KeyGroup>>;

// Positions of the picker keyboard: index = row * pickerColumns + column.
inline constexpr int pickerRows = 6;
inline constexpr int pickerColumns = 22;

// All picker groups; the keyboard, bluetooth and outputs groups and the mouse buttons appear
// only for kinds the predicate accepts.
CategorizedKeyMap categorizedKeyMapAll(const BehaviorSupportPredicate& isBehaviorSupported);
CategorizedKeyMap categorizedKeyMapAll(const KeyboardFeatures& features);

// The group of that name in a category; nullptr when absent.
const KeyGroup* findKeyGroup(const CategorizedKeyMap& map, KeyGroupCategory category, const QString& name);

} // namespace ruzedor::model
