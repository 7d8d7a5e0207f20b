/*
 * Reads typed fields out of parsed JSON and turns each mismatch into a JsonFormatError that quotes
 * the offending text. The integer and boolean readers fetch their member through optionalMember,
 * so a missing member and a null one both give the fallback. Ranges are checked before any
 * narrowing conversion.
 */
#include "model/records/field_json.h"

#include "base/json_input.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace ruzedor::model {

namespace {

constexpr std::size_t maxValueTextLength = 60;

std::string quotedKey(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// Being [[noreturn]], this can stand as the last statement of readInteger without a return after
// it.
[[noreturn]] void throwWrongType(std::string_view what, std::string_view expected, const Json& value) {
    throw JsonFormatError(std::string(what) + " must be " + std::string(expected) + ", but is " +
                          jsonValueText(value));
}

[[noreturn]] void throwOutOfRange(std::string_view key, const Json& value, std::int64_t min,
                                  std::int64_t max) {
    throw JsonFormatError(quotedKey(key) + " value " + jsonValueText(value) + " is out of range " +
                          std::to_string(min) + ".." + std::to_string(max));
}

// Truncates a floating-point number toward zero when the result lies in [min, max]. Comparing in
// double before converting keeps the conversion defined (NaN, infinities and huge values are refused).
bool truncatedInRange(double number, std::int64_t min, std::int64_t max, std::int64_t& result) {
    if (!std::isfinite(number)) {
        return false;
    }
    // Truncation comes before the range test, so with min 0 the number -0.5 is accepted as 0,
    // while -1.2 becomes -1 and is refused.
    const double truncated = std::trunc(number);
    // max + 1 is exact in double for every bound used here (it is a power of two or small), so the
    // strict comparison also holds for the 64-bit maximum, which double cannot represent.
    if (truncated < static_cast<double>(min) || truncated >= static_cast<double>(max) + 1.0) {
        return false;
    }
    result = static_cast<std::int64_t>(truncated);
    return true;
}

} // namespace

const Json* optionalMember(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    // The pointer refers into `object`, so it is valid only while that object lives and is not
    // modified.
    return &*found;
}

const Json& requiredMember(const Json& object, std::string_view key) {
    const Json* member = optionalMember(object, key);
    if (member == nullptr) {
        throw JsonFormatError(quotedKey(key) + " is missing");
    }
    return *member;
}

const Json& requireObject(const Json& value, std::string_view what) {
    if (!value.is_object()) {
        throwWrongType(what, "an object", value);
    }
    return value;
}

const Json& requireArray(const Json& value, std::string_view what) {
    if (!value.is_array()) {
        throwWrongType(what, "an array", value);
    }
    return value;
}

std::int64_t readInteger(const Json& object, std::string_view key, std::int64_t fallback, std::int64_t min,
                         std::int64_t max) {
    const Json* member = optionalMember(object, key);
    // The fallback is returned without being checked against min and max.
    if (member == nullptr) {
        return fallback;
    }
    std::int64_t result = 0;
    // This test must come first, because is_number_integer() is also true for unsigned values, and
    // reading a number above the signed 64-bit maximum as signed would change it. The std::cmp
    // functions compare mixed signs by value; a plain < would turn a min of -1 into a huge
    // unsigned number.
    if (member->is_number_unsigned()) {
        const auto number = member->get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(number) || std::cmp_less(number, min) ||
            std::cmp_greater(number, max)) {
            throwOutOfRange(key, *member, min, max);
        }
        return static_cast<std::int64_t>(number);
    }
    if (member->is_number_integer()) {
        result = member->get<std::int64_t>();
        if (result < min || result > max) {
            throwOutOfRange(key, *member, min, max);
        }
        return result;
    }
    if (member->is_number_float()) {
        // A fraction is dropped, not refused: 3.9 reads as 3.
        if (!truncatedInRange(member->get<double>(), min, max, result)) {
            throwOutOfRange(key, *member, min, max);
        }
        return result;
    }
    throwWrongType(quotedKey(key), "a number", *member);
}

bool readBool(const Json& object, std::string_view key, bool fallback) {
    const Json* member = optionalMember(object, key);
    if (member == nullptr) {
        return fallback;
    }
    // Nothing is converted: 0, 1 and "true" are all refused.
    if (!member->is_boolean()) {
        throwWrongType(quotedKey(key), "a boolean", *member);
    }
    return member->get<bool>();
}

int parseMapKey(const std::string& text, std::string_view mapName) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Parsing stops at the first character that does not fit, so "12a" gives 12 with `next` short
    // of the end, which the test below catches. A number too large for int sets `error`. Leading
    // zeros pass, so "07" and "7" give the same key.
    const auto [next, error] = std::from_chars(begin, end, value, 10);
    if (text.empty() || error != std::errc() || next != end) {
        throw JsonFormatError(quotedKey(mapName) + " key " + quotedKey(text) + " is not a decimal integer");
    }
    return value;
}

std::string jsonValueText(const Json& value) {
    return base::jsonExcerpt(value, maxValueTextLength);
}

} // namespace ruzedor::model
