#pragma once

#include "model/keys/app_keyboard_types.h"
#include "model/keys/hid_key.h"

#include <cstdint>
#include <optional>
#include <QHash>
#include <vector>

namespace ruzedor::model {

// A map from key code to HidKey that keeps its entries in insertion order.
class HidKeyTable {
public:
    HidKeyTable() = default;
    explicit HidKeyTable(std::vector<HidKey> entries);

    const std::vector<HidKey>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool contains(std::uint32_t code) const { return index_.contains(code); }

    // The entry of this exact code; nullptr when there is none.
    const HidKey* find(std::uint32_t code) const;
    std::optional<HidKey> lookup(std::uint32_t code) const;

    // A derived table: each put-in entry replaces the entry of its code in place (or is
    // appended when the code is new), then the removed codes are dropped; order is kept.
    HidKeyTable derive(const std::vector<HidKey>& putIn,
                       const std::vector<std::uint32_t>& removed = {}) const;

    friend bool operator==(const HidKeyTable& a, const HidKeyTable& b) { return a.entries_ == b.entries_; }

private:
    void put(const HidKey& key);
    void remove(std::uint32_t code);
    void reindex();

    std::vector<HidKey> entries_;
    QHash<std::uint32_t, std::size_t> index_;
};

// The us/windows table; key parameters are decoded and validated against it whatever the settings.
const HidKeyTable& baseKeyTable();

// The table whose legends follow the declared host keyboard.
const HidKeyTable& keyTableFor(model::AppKeyboardLanguage language, model::AppKeyboardPlatform platform);

// The entry of a code in the table of these settings; none when the table lacks it.
std::optional<HidKey> refHidKey(std::uint32_t code, model::AppKeyboardLanguage language,
                                model::AppKeyboardPlatform platform);

} // namespace ruzedor::model
