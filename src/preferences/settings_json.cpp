/*
 * Holds the parts of settings decoding that do not depend on an enumeration type: parsing the
 * object and looking up a value name. Both report bad input as the same exception type.
 */
#include "preferences/settings_json.h"

#include "base/json_input.h"

namespace ruzedor::preferences {

namespace {

// Longest stored value quoted in a message.
constexpr std::size_t maxQuotedLength = 60;

} // namespace

nlohmann::ordered_json parseSettingsObject(const QString& text, std::string_view key) {
    nlohmann::ordered_json json;
    try {
        json = base::parseJsonInput(text.toStdString(), key);
    } catch (const base::JsonInputError& e) {
        // Translated so that callers deal with one exception type for syntax and content errors
        // alike.
        throw SettingsDecodeError(e.what());
    }
    // Valid JSON such as [] or 5 is refused here, since the field lookup that follows needs an
    // object.
    if (!json.is_object()) {
        throw SettingsDecodeError(std::string("expected a JSON object, found ") + json.type_name());
    }
    return json;
}

std::size_t indexOfAllowedText(const nlohmann::ordered_json& value, const char* const* allowed,
                               std::size_t count) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (std::size_t i = 0; i < count; ++i) {
            // The comparison is exact, so "Dark" is refused. The index becomes the enumeration
            // value: "dark" is at 2 in the theme mode texts, which is ThemeMode::dark, so texts
            // and enumerators must keep the same order.
            if (text == allowed[i]) {
                return i;
            }
        }
    }
    // Reached by unknown strings and by values of other types; get<std::string> would throw on the
    // latter, so they are quoted as JSON.
    const std::string quoted = value.is_string()
                                   ? base::shortenedText(value.get<std::string>(), maxQuotedLength)
                                   : base::jsonExcerpt(value, maxQuotedLength);
    std::string message = "`" + quoted + "` is not one of the supported values: ";
    for (std::size_t i = 0; i < count; ++i) {
        message += (i == 0 ? "" : ", ") + std::string(allowed[i]);
    }
    throw SettingsDecodeError(message);
}

} // namespace ruzedor::preferences
