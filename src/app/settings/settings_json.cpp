/*
 * Checks stored JSON text on its way into settings and reports bad syntax, a value that is not an
 * object or an unsupported choice as SettingsDecodeError.
 */
#include "app/settings/settings_json.h"

namespace ruzedor::app {

nlohmann::ordered_json parseSettingsObject(const QString& text) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text.toStdString());
    } catch (const nlohmann::json::parse_error& e) {
        throw SettingsDecodeError(e.what());
    }
    // Valid JSON can still be the wrong kind: `[1]` parses, then fails here with "found array".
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
            if (text == allowed[i]) {
                return i;
            }
        }
    }
    // Reached by unmatched strings and by values of other types: 5 with a and b allowed gives "`5`
    // is not one of the supported values: a, b".
    std::string message = "`" + (value.is_string() ? value.get<std::string>() : value.dump()) +
                          "` is not one of the supported values: ";
    for (std::size_t i = 0; i < count; ++i) {
        message += (i == 0 ? "" : ", ") + std::string(allowed[i]);
    }
    throw SettingsDecodeError(message);
}

} // namespace ruzedor::app
