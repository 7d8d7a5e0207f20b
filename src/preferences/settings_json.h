#pragma once

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

// Reading and writing the preference records' JSON: enumeration fields are stored as their value names.
namespace ruzedor::preferences {

// A stored preference text that cannot be turned into its record.
class SettingsDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the text stored under `key` into a JSON object; throws SettingsDecodeError with the
// decoder's message (nesting deeper than any preference needs included).
nlohmann::ordered_json parseSettingsObject(const QString& text, std::string_view key);

// The position of a JSON string among the allowed texts; throws SettingsDecodeError
// "`value` is not one of the supported values: a, b" when it is not one of them.
std::size_t indexOfAllowedText(const nlohmann::ordered_json& value, const char* const* allowed,
                               std::size_t count);

// The enumeration value stored in the object's field, or the default when the field is missing or null.
template <typename Enum, std::size_t N>
Enum readEnumField(const nlohmann::ordered_json& object, const char* field,
                   const std::array<const char*, N>& texts, Enum defaultValue) {
    const auto it = object.find(field);
    if (it == object.end() || it->is_null()) {
        return defaultValue;
    }
    return static_cast<Enum>(indexOfAllowedText(*it, texts.data(), N));
}

template <typename Enum, std::size_t N>
const char* enumText(Enum value, const std::array<const char*, N>& texts) {
    return texts.at(static_cast<std::size_t>(value));
}

// "TypeName.value"
template <typename Enum, std::size_t N>
QString enumPrintedName(const char* typeName, Enum value, const std::array<const char*, N>& texts) {
    return QLatin1String(typeName) + QLatin1Char('.') + QLatin1String(enumText(value, texts));
}

} // namespace ruzedor::preferences
