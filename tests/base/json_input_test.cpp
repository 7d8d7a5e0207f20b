/*
 * Tests the nesting limit and single error type of parseJsonInput(), and the length limit of
 * jsonExcerpt(). Small builders produce texts of an exact depth, so that cases sit right at the
 * limit and one level beyond it. Values too deep for the parser are built directly in memory for
 * the excerpt test.
 */
#include "base/json_input.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace ruzedor::base {
namespace {

using Json = nlohmann::ordered_json;

// For example, nested(3) gives "[[[]]]".
std::string nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

// The number in the middle adds no level: nestedObjects(2) gives {"a":{"a":1}}, which is two deep.
std::string nestedObjects(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += R"({"a":)";
    }
    return text + "1" + std::string(static_cast<std::size_t>(levels), '}');
}

TEST(JsonInputTest, ParsesNestingUpToTheLimit) {
    for (const std::string& text : {nested(maxJsonInputDepth), nestedObjects(maxJsonInputDepth),
                                    std::string(R"({"a":[1,{"b":null}],"c":"d"})")}) {
        // The round trip compares equal only because the inputs are written without spaces, as
        // dump() writes them.
        EXPECT_EQ(parseJsonInput(text, "the text").dump(), text);
    }
}

TEST(JsonInputTest, EveryFaultIsAJsonInputError) {
    struct Case {
        const char* name;
        std::string text;
        const char* messageStart;
    };
    // The expected messages spell out 32, so changing maxJsonInputDepth means changing them too.
    const Case cases[] = {
        {"one level too deep", nested(maxJsonInputDepth + 1),
         "the text nests arrays and objects deeper than 32 levels"},
        {"objects one level too deep", nestedObjects(maxJsonInputDepth + 1),
         "the text nests arrays and objects deeper than 32 levels"},
        {"twenty thousand levels", nested(20000), "the text nests arrays and objects deeper than 32 levels"},
        {"deep inside an object", R"({"faults":)" + nested(20000) + "}",
         "the text nests arrays and objects deeper than 32 levels"},
        {"number beyond a double", R"({"language":1e400})", "[json.exception.out_of_range.406]"},
        {"negative number beyond a double", "[-6e606]", "[json.exception.out_of_range.406]"},
        {"syntax error", "{not json", "[json.exception.parse_error.101]"},
        {"empty", "", "[json.exception.parse_error.101]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseJsonInput(c.text, "the text");
            ADD_FAILURE() << "parsed";
        } catch (const JsonInputError& error) {
            // Another exception type is not caught here; it would end the loop and fail the test.
            EXPECT_TRUE(std::string(error.what()).starts_with(c.messageStart)) << error.what();
        }
    }
}

// A value nested `levels` deep, built without the recursive copies of nlohmann.
Json deepValue(int levels) {
    Json root = Json::array();
    Json* inner = &root;
    // Starts at 1 because the root is the first level. Each array gets just one element, so the
    // pointer to it is not invalidated by later growth.
    for (int i = 1; i < levels; ++i) {
        inner->push_back(Json::array());
        inner = &inner->back();
    }
    return root;
}

TEST(JsonInputTest, ExcerptsKeepTheStartOfAValue) {
    struct Case {
        const char* name;
        Json value;
        std::string expected;
    };
    const std::string longText(1000000, 'x');
    Json bigArray = Json::array();
    for (int i = 0; i < 100000; ++i) {
        bigArray.push_back(i);
    }
    // The limit of 60 counts the JSON text with its quotes and brackets, but not the added dots.
    // So 58 letters and two quotes just fit, a cut text keeps its quote and 59 letters, and a cut
    // key keeps the brace, the quote and 58 letters. In the array, the bracket takes 1 character,
    // 0 to 9 with commas 20, and 10 to 22 with commas 39.
    const Case cases[] = {
        {"short object whole", Json::parse(R"({"a":[1,true,null],"b":"c"})"),
         R"({"a":[1,true,null],"b":"c"})"},
        {"exactly the limit", Json(std::string(58, 'y')), '"' + std::string(58, 'y') + '"'},
        {"long text cut", Json(longText), '"' + std::string(59, 'x') + "..."},
        {"long key cut", Json{{longText, 1}}, "{\"" + std::string(58, 'x') + "..."},
        {"long array cut", bigArray, "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,..."},
        {"deep value cut", deepValue(20000), std::string(60, '[') + "..."},
        {"escapes kept", Json("a\"b\n"), R"("a\"b\n")"},
        {"non-finite numbers spelt out",
         Json::array({std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity(), 0.5}),
         "[NaN,Infinity,-Infinity,0.5]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jsonExcerpt(c.value, 60), c.expected);
    }
}

} // namespace
} // namespace ruzedor::base
