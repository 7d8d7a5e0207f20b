/*
 * Parses JSON under a nesting limit and prints bounded excerpts of JSON values. A parser callback
 * sees an array or object before its contents are read, and nlohmann's exceptions leave as
 * JsonInputError. For a value that is too long, the excerpt writer deliberately runs past the
 * limit, so that the shortening step can tell it was cut and add the dots.
 */
#include "base/json_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ruzedor::base {

namespace {

using Json = nlohmann::ordered_json;

// Appends a value's compact text until more than `limit` bytes are written. Every nesting level
// writes a bracket before it descends, so the recursion ends within `limit` levels.
class ExcerptWriter {
public:
    explicit ExcerptWriter(std::size_t limit)
        : limit_(limit) {}

    void write(const Json& value) {
        if (full()) {
            return;
        }
        switch (value.type()) {
        case Json::value_t::object:
            writeContainer('{', value, '}', [this](auto item) {
                writeString(item.key());
                text_ += ':';
                write(item.value());
            });
            break;
        case Json::value_t::array:
            writeContainer('[', value, ']', [this](auto item) { write(*item); });
            break;
        case Json::value_t::string:
            writeString(value.get_ref<const std::string&>());
            break;
        case Json::value_t::number_float:
            writeNumber(value);
            break;
        default:
            text_ += value.dump();
        }
    }

    std::string take() { return std::move(text_); }

private:
    // Strictly greater: a text of exactly limit_ bytes may be the whole value, so writing goes on
    // until a byte beyond it proves otherwise.
    bool full() const { return text_.size() > limit_; }

    template <typename WriteItem>
    void writeContainer(char open, const Json& value, char close, WriteItem writeItem) {
        text_ += open;
        for (auto item = value.begin(); item != value.end() && !full(); ++item) {
            if (item != value.begin()) {
                text_ += ',';
            }
            writeItem(item);
        }
        text_ += close;
    }

    // Escaping only lengthens a text, so a prefix one byte longer than the room left is enough.
    void writeString(const std::string& text) {
        // With limit_ 10 and 4 bytes written, room is 7. The min keeps the unsigned subtraction
        // from wrapping once a comma has passed the limit; room is then 1.
        const std::size_t room = limit_ - std::min(text_.size(), limit_) + 1;
        // The cut may split a UTF-8 sequence, on which the default strict handler would throw.
        text_ += Json(text.substr(0, room)).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    void writeNumber(const Json& value) {
        const double number = value.get<double>();
        // dump() would write null for NaN and the infinities.
        if (std::isnan(number)) {
            text_ += "NaN";
        } else if (std::isinf(number)) {
            text_ += number > 0 ? "Infinity" : "-Infinity";
        } else {
            text_ += value.dump();
        }
    }

    std::size_t limit_;
    std::string text_;
};

} // namespace

Json parseJsonInput(std::string_view text, std::string_view source) {
    const auto limitDepth = [source](int depth, Json::parse_event_t event, Json&) {
        // `depth` counts the arrays and objects already open around the one that starts.
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost container starts at depth 0, so 32 levels pass and the 33rd throws.
        // JsonInputError is not a nlohmann exception, so neither handler below catches it.
        if (opens && depth >= maxJsonInputDepth) {
            throw JsonInputError(std::string(source) + " nests arrays and objects deeper than " +
                                 std::to_string(maxJsonInputDepth) + " levels");
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const Json::parse_error& error) {
        // `byte` counts the bytes read up to and including the one that broke the text.
        const std::size_t broken = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
        const std::string_view before = text.substr(0, broken);
        const std::size_t lastBreak = before.rfind('\n');
        const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
        const auto lines = std::count(before.begin(), before.end(), '\n');
        throw JsonInputError(error.what(), static_cast<int>(lines) + 1,
                             static_cast<int>(broken - lineStart) + 1);
    } catch (const Json::exception& error) {
        throw JsonInputError(error.what());
    }
}

std::string shortenedText(std::string text, std::size_t maxLength) {
    if (text.size() > maxLength) {
        text.resize(maxLength);
        // The dots come on top of the limit: the result can have maxLength + 3 bytes.
        text += "...";
    }
    return text;
}

std::string jsonExcerpt(const Json& value, std::size_t maxLength) {
    ExcerptWriter writer(maxLength);
    writer.write(value);
    return shortenedText(writer.take(), maxLength);
}

} // namespace ruzedor::base
