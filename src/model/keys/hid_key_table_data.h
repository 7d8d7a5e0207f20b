#pragma once

#include "model/keys/hid_key.h"

#include <cstdint>
#include <vector>

// The raw entries the key tables are built from; each list is in table order.
namespace ruzedor::model::hid_key_data {

// Entry builders for the data files; texts are UTF-8.
inline HidKey key(std::uint32_t code, const char* symbol, const char* description) {
    return HidKey{code, QString::fromUtf8(symbol),      std::nullopt,
                  {},   QString::fromUtf8(description), std::nullopt};
}

inline HidKey key(std::uint32_t code, const char* symbol, const char* sublegend, const char* description) {
    return HidKey{code, QString::fromUtf8(symbol),      QString::fromUtf8(sublegend),
                  {},   QString::fromUtf8(description), std::nullopt};
}

std::vector<HidKey> baseEntries();
std::vector<HidKey> jisEntries();
std::vector<std::uint32_t> jisRemovedCodes();
std::vector<HidKey> macOsEntries();

} // namespace ruzedor::model::hid_key_data
