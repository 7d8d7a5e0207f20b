#pragma once

#include "model/keys/hid_key_table.h"
#include "model/picker/key_picker_groups.h"

#include <map>
#include <QString>
#include <vector>

namespace ruzedor::model {

// A picker behavior and whether it matches the current search.
struct PickerEntry {
    Behavior behavior;
    bool enabled = true;

    friend bool operator==(const PickerEntry&, const PickerEntry&) = default;
};

struct FilteredKeyGroup {
    QString name;
    std::vector<PickerEntry> entries;

    friend bool operator==(const FilteredKeyGroup&, const FilteredKeyGroup&) = default;
};

using FilteredKeyMap = std::map<KeyGroupCategory, std::vector<FilteredKeyGroup>>;

// True when the search is empty, or the behavior's tooltip (current language, entries from the
// key table) or its list label contains it, ignoring case.
bool matchesSearch(const Behavior& behavior, const QString& search, const HidKeyTable& keyTable);

FilteredKeyMap filterKeyMap(const CategorizedKeyMap& all, const QString& search, const HidKeyTable& keyTable);

// How many entries of a category are enabled, over all its groups.
int enabledCount(const FilteredKeyMap& filtered, KeyGroupCategory category);

// The category to show for a search: `shown` while it has a match, else the first category of
// `order` that has one; `shown` when nothing matches anywhere.
KeyGroupCategory categoryWithMatches(const FilteredKeyMap& filtered, KeyGroupCategory shown,
                                     const std::vector<KeyGroupCategory>& order);

// The picker's search state: the filtered groups for the current search text.
class KeyPickerSearch {
public:
    explicit KeyPickerSearch(CategorizedKeyMap all);

    // Rebuilds the filtered groups; an empty text enables every entry and ends the search.
    void setSearchText(const QString& text, const HidKeyTable& keyTable);
    void clear();

    const CategorizedKeyMap& all() const { return all_; }
    const FilteredKeyMap& filtered() const { return filtered_; }
    bool isSearchActive() const { return !searchText_.isEmpty(); }
    const QString& searchText() const { return searchText_; }

private:
    CategorizedKeyMap all_;
    FilteredKeyMap filtered_;
    QString searchText_;
};

} // namespace ruzedor::model
