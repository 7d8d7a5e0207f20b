/*
 * Marks which picker behaviors match a search text without removing any. matchesSearch decides for
 * one behavior, filterKeyMap applies it to the whole map, and enabledCount and categoryWithMatches
 * read the marks to pick a category. KeyPickerSearch keeps the full map and filters it afresh for
 * each text, so a search doesn't narrow an earlier result.
 */
#include "model/picker/key_picker_groups_filter.h"

#include "model/behavior/behavior_labels.h"
#include "model/behavior/behavior_tooltip.h"

namespace ruzedor::model {

bool matchesSearch(const Behavior& behavior, const QString& search, const HidKeyTable& keyTable) {
    if (search.isEmpty()) {
        return true;
    }
    const QString needle = search.toLower();
    return tooltipText(behavior, keyTable).toLower().contains(needle) ||
           listLabel(behavior).toLower().contains(needle);
}

FilteredKeyMap filterKeyMap(const CategorizedKeyMap& all, const QString& search,
                            const HidKeyTable& keyTable) {
    FilteredKeyMap filtered;
    for (const auto& [category, groups] : all) {
        std::vector<FilteredKeyGroup>& filteredGroups = filtered[category];
        for (const KeyGroup& group : groups) {
            FilteredKeyGroup filteredGroup{group.name, {}};
            for (const Behavior& behavior : group.behaviors) {
                // A behavior that doesn't match is kept with enabled set to false, so entries keep
                // the indexes they have in the unfiltered group.
                filteredGroup.entries.push_back({behavior, matchesSearch(behavior, search, keyTable)});
            }
            filteredGroups.push_back(std::move(filteredGroup));
        }
    }
    return filtered;
}

int enabledCount(const FilteredKeyMap& filtered, KeyGroupCategory category) {
    const auto groups = filtered.find(category);
    if (groups == filtered.end()) {
        return 0;
    }
    int count = 0;
    for (const FilteredKeyGroup& group : groups->second) {
        for (const PickerEntry& entry : group.entries) {
            count += entry.enabled ? 1 : 0;
        }
    }
    return count;
}

KeyGroupCategory categoryWithMatches(const FilteredKeyMap& filtered, KeyGroupCategory shown,
                                     const std::vector<KeyGroupCategory>& order) {
    if (enabledCount(filtered, shown) > 0) {
        return shown;
    }
    // With no match in the shown category and counts of 0, 3 and 1 along the order, the second
    // category is returned.
    for (const KeyGroupCategory category : order) {
        if (enabledCount(filtered, category) > 0) {
            return category;
        }
    }
    return shown;
}

// The filter reads all_, so all_ must stay declared before filtered_ in the class: members are
// initialized in declaration order.
KeyPickerSearch::KeyPickerSearch(CategorizedKeyMap all)
    : all_(std::move(all))
    , filtered_(filterKeyMap(all_, {}, HidKeyTable{})) {}

void KeyPickerSearch::setSearchText(const QString& text, const HidKeyTable& keyTable) {
    searchText_ = text;
    filtered_ = filterKeyMap(all_, text, keyTable);
}

void KeyPickerSearch::clear() {
    // An empty key table is enough because matchesSearch returns before using it when the text is
    // empty.
    setSearchText({}, HidKeyTable{});
}

} // namespace ruzedor::model
