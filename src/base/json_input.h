#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// JSON that comes from outside the tool: files the user opens, the virtual keyboard's state file and
// the stored preferences. nlohmann's serialiser, copies and comparisons recurse once per nesting
// level, so such input is parsed with a nesting limit and printed into messages only in part.
namespace ruzedor::base {

// Deeper than any document of the tool nests (a configuration file needs seven levels).
inline constexpr int maxJsonInputDepth = 32;

// A text that is not JSON, holds a number no double can take (1e400), or nests arrays and objects
// deeper than maxJsonInputDepth.
class JsonInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A text that is not JSON: where the parser gave up, both counted from 1.
    JsonInputError(const std::string& message, int line, int column)
        : std::runtime_error(message)
        , line_(line)
        , column_(column) {}

    // 0 unless the text itself is not JSON.
    int line() const { return line_; }
    int column() const { return column_; }

private:
    int line_ = 0;
    int column_ = 0;
};

// Parses `text` (UTF-8). Throws JsonInputError with nlohmann's message, or
// "<source> nests arrays and objects deeper than 32 levels".
nlohmann::ordered_json parseJsonInput(std::string_view text, std::string_view source);

// `text` itself, or its first `maxLength` bytes followed by "..." when it is longer.
std::string shortenedText(std::string text, std::size_t maxLength);

// The start of `value`'s compact JSON text, shortened as above (non-finite numbers spelt out as
// NaN, Infinity, -Infinity). Written element by element, so a huge or deeply nested value costs no
// more than the part that is kept.
std::string jsonExcerpt(const nlohmann::ordered_json& value, std::size_t maxLength);

} // namespace ruzedor::base
