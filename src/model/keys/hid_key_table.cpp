/*
 * Keeps HID keys in a vector, with a hash from key code to vector position, and builds the shared
 * tables from it. The JIS table is derived from the base table and the macOS one from the JIS
 * table, each built once on first use. keyTableFor picks one of the three, and refHidKey copies an
 * entry out of that pick.
 */
#include "model/keys/hid_key_table.h"

#include "model/keys/hid_key_table_data.h"

#include <algorithm>

namespace ruzedor::model {

HidKeyTable::HidKeyTable(std::vector<HidKey> entries) {
    for (const HidKey& key : entries) {
        put(key);
    }
}

// The pointer aims into entries_, so changing or destroying the table can leave it dangling;
// lookup returns a copy instead.
const HidKey* HidKeyTable::find(std::uint32_t code) const {
    const auto it = index_.constFind(code);
    return it == index_.cend() ? nullptr : &entries_[*it];
}

std::optional<HidKey> HidKeyTable::lookup(std::uint32_t code) const {
    const HidKey* key = find(code);
    return key ? std::optional<HidKey>(*key) : std::nullopt;
}

HidKeyTable HidKeyTable::derive(const std::vector<HidKey>& putIn,
                                const std::vector<std::uint32_t>& removed) const {
    HidKeyTable table = *this;
    for (const HidKey& key : putIn) {
        table.put(key);
    }
    // Removal comes last, so a code in both lists ends up absent.
    for (std::uint32_t code : removed) {
        table.remove(code);
    }
    return table;
}

void HidKeyTable::put(const HidKey& key) {
    const auto it = index_.constFind(key.code);
    if (it != index_.cend()) {
        entries_[*it] = key;
        return;
    }
    // The size is read before push_back, so it is the new entry's position: with three entries
    // stored, the fourth gets 3.
    index_.insert(key.code, entries_.size());
    entries_.push_back(key);
}

void HidKeyTable::remove(std::uint32_t code) {
    const auto count = std::erase_if(entries_, [code](const HidKey& key) { return key.code == code; });
    if (count > 0) {
        // Erasing shifts later entries down, so their stored positions are stale: dropping
        // position 2 moves the entry at 3 to 2.
        reindex();
    }
}

void HidKeyTable::reindex() {
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        index_.insert(entries_[i].code, i);
    }
}

const HidKeyTable& baseKeyTable() {
    static const HidKeyTable table(hid_key_data::baseEntries());
    return table;
}

namespace {

const HidKeyTable& jisWindowsTable() {
    static const HidKeyTable table =
        baseKeyTable().derive(hid_key_data::jisEntries(), hid_key_data::jisRemovedCodes());
    return table;
}

const HidKeyTable& jisMacOsTable() {
    static const HidKeyTable table = jisWindowsTable().derive(hid_key_data::macOsEntries());
    return table;
}

} // namespace

const HidKeyTable& keyTableFor(model::AppKeyboardLanguage language, model::AppKeyboardPlatform platform) {
    if (language == model::AppKeyboardLanguage::us) {
        // The US legends are the same on both platforms.
        return baseKeyTable();
    }
    return platform == model::AppKeyboardPlatform::macOs ? jisMacOsTable() : jisWindowsTable();
}

std::optional<HidKey> refHidKey(std::uint32_t code, model::AppKeyboardLanguage language,
                                model::AppKeyboardPlatform platform) {
    return keyTableFor(language, platform).lookup(code);
}

} // namespace ruzedor::model
