#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace ruzedor::model {

using Json = nlohmann::ordered_json;

// A JSON document whose shape or numbers do not fit the records: a value of the wrong type, a
// map key that is not a decimal integer, or a number outside the range of its field. The
// message names the key and the offending value.
class JsonFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The member `key` of `object`, or nullptr when it is missing or null.
const Json* optionalMember(const Json& object, std::string_view key);

// The member `key` of `object`; missing or null is a format error.
const Json& requiredMember(const Json& object, std::string_view key);

// `value` itself; a format error naming `what` unless it is an object.
const Json& requireObject(const Json& value, std::string_view what);

// `value` itself; a format error naming `what` unless it is an array.
const Json& requireArray(const Json& value, std::string_view what);

// A number member truncated toward zero, `fallback` when missing or null. Anything else than a
// number, a non-finite number and a number outside [min, max] are format errors.
std::int64_t readInteger(const Json& object, std::string_view key, std::int64_t fallback, std::int64_t min,
                         std::int64_t max);

template <std::integral T> T readInteger(const Json& object, std::string_view key, T fallback) {
    static_assert(sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>,
                  "value must fit a 64-bit signed integer");
    return static_cast<T>(
        readInteger(object, key, fallback, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// A boolean member, `fallback` when missing or null; any other type is a format error.
bool readBool(const Json& object, std::string_view key, bool fallback);

// A map key written as decimal text ("0", "12", "-1"); anything else, or a number that does not fit
// an int, is a format error naming the map.
int parseMapKey(const std::string& text, std::string_view mapName);

// Short printable form of a JSON value for error messages (non-finite numbers spelt out), at most
// 60 characters and "..."; never prints more of the value than it keeps.
std::string jsonValueText(const Json& value);

// Runs `read`, prefixing any format error it raises with `context` so nested faults say where
// they are ("layerMap 3 element 17: ...").
template <typename Read> auto withJsonContext(const std::string& context, Read&& read) {
    try {
        return read();
    } catch (const JsonFormatError& error) {
        throw JsonFormatError(context + ": " + error.what());
    }
}

} // namespace ruzedor::model
