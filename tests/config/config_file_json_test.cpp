/*
 * Fixes the JSON text of a configuration file and the messages for text that cannot be read.
 * Encoding is checked byte for byte and through round trips, including optional layer names and
 * non-ASCII characters. Decoding is checked for tolerance, where missing parts become defaults,
 * and for strictness, where malformed input throws a KeyboardException of one kind. The last tests
 * cover the optional file name passed to the decoder, which turns messages into sentences a user
 * can follow.
 */
#include "../model/keymap_fixtures.h"
#include "config/files/config_file_json.h"
#include "model/keyboard/keyboard_error.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>
#include <string>

namespace ruzedor::config {
namespace {

using model::KeyboardErrorType;
using model::KeyboardException;

TEST(ConfigFileJson, WritesOneCompactLineInEnvelopeOrder) {
    const ConfigFile file{QStringLiteral("1.0.0"),
                          model::RuzedorConfig{model::FirmwareInfo{1, 2, 3}, model::Keymap{},
                                               model::DeviceConfig{5000, 300000, false}}};
    // Compared as a whole string, so member order, spacing and empty maps written as {} are all
    // part of the format.
    EXPECT_EQ(
        encodeConfigFile(file).toStdString(),
        R"({"toolVersion":"1.0.0","config":{"firmware":{"productCode":1,"appVersionLeft":2,"appVersionRight":3},)"
        R"("keymap":{"layerMap":{},"macroMap":{}},)"
        R"("deviceConfig":{"idleTime":5000,"sleepTime":300000,"sleepEnabled":false}}})");
}

TEST(ConfigFileJson, RoundTripsWholeConfigurationsAndNonAsciiVersions) {
    // The version holds two characters outside ASCII, which the encoder has to write as escapes
    // and the decoder has to turn back.
    const ConfigFile file{QStringLiteral("1.0.0-\u00e9\u8a2d"),
                          model::RuzedorConfig{model::FirmwareInfo{1, 7, 8},
                                               model::testing_support::validKeymap(), model::DeviceConfig{}}};
    const QByteArray bytes = encodeConfigFile(file);
    for (const char byte : bytes) {
        // This rules out control characters such as line breaks. Where char is signed, a raw UTF-8
        // byte of 0x80 or more is negative and fails here too.
        ASSERT_GE(byte, 0x20) << "only printable ASCII is written";
    }
    EXPECT_EQ(decodeConfigFile(bytes), file);
}

// Names go beside the keymap only when a layer has one, so files without names stay as they were
// written before names existed; they come back as written, one line without double quotes each.
TEST(ConfigFileJson, LayerNamesTravelBesideTheKeymapOnlyWhenGiven) {
    const model::RuzedorConfig config{model::FirmwareInfo{1, 2, 3}, model::Keymap{}, model::DeviceConfig{}};
    const QByteArray unnamed = encodeConfigFile(ConfigFile{QStringLiteral("1.0.0"), config});
    EXPECT_FALSE(unnamed.contains("layerNames"));
    // A file without the member gives an empty map, not an error.
    EXPECT_EQ(decodeConfigFile(unnamed).layerNames, model::LayerNames{});

    // Layers 1 and 3 are named and the others are simply absent; the layer numbers become string
    // keys in the JSON object.
    const ConfigFile named{
        QStringLiteral("1.0.0"), config,
        model::LayerNames{{1, QStringLiteral("Symbols")}, {3, QStringLiteral("\u30ca\u30d3 # 2")}}};
    const QByteArray bytes = encodeConfigFile(named);
    EXPECT_TRUE(
        bytes.endsWith(R"("sleepEnabled":true},"layerNames":{"1":"Symbols","3":"\u30ca\u30d3 # 2"}}})"))
        << bytes.toStdString();
    EXPECT_EQ(decodeConfigFile(bytes), named);
    // Cutting the member out of a copy must leave the unnamed file exactly, so names change
    // nothing else in the text.
    EXPECT_EQ(QByteArray(bytes).replace(R"(,"layerNames":{"1":"Symbols","3":"\u30ca\u30d3 # 2"})", ""),
              unnamed);

    // Names are cleaned on reading: the double quote becomes a single one, and the line break and
    // the tab become spaces. The empty name of layer 2 is kept as an entry.
    const QByteArray written = R"({"toolVersion":"1.0.0","config":{"layerNames":{"0":"a\"b\nc\td","2":""}}})";
    EXPECT_EQ(decodeConfigFile(written).layerNames,
              (model::LayerNames{{0, QStringLiteral("a'b c d")}, {2, QString()}}));
}

// The unknown member is skipped and a null firmware counts as missing. In the device part only the
// given switch is taken; the absent times become 10000 and 600000.
TEST(ConfigFileJson, ReadsAnyKeyOrderAndMissingPartsAsDefaults) {
    const QByteArray bytes =
        R"({"extra":[1],"config":{"deviceConfig":{"sleepEnabled":false},"firmware":null},"toolVersion":"0.9.0"})";
    EXPECT_EQ(decodeConfigFile(bytes),
              (ConfigFile{QStringLiteral("0.9.0"),
                          model::emptyConfig().withDeviceConfig(model::DeviceConfig{10000, 600000, false})}));
}

TEST(ConfigFileJson, EveryMalformedDocumentIsAJsonParseError) {
    // The text is a std::string because the nesting case is put together at run time.
    struct Case {
        std::string text;
        const char* detailPart;
    };
    // The cut-off envelope has 33 characters, so it breaks at column 34, just past the end. 1e20
    // is valid JSON but fits no 64-bit integer, while 1e400 is too large even for a double and
    // fails in the parser. The last text nests 32 arrays inside the outer object, which makes 33
    // levels, one over the limit.
    const Case cases[] = {
        {"", "is not JSON (it breaks at line 1, column 1)"},
        {R"({"toolVersion":"1.0.0","config":{)", "is not JSON (it breaks at line 1, column 34)"},
        {"\xff\xfe{}", "is not JSON (it breaks at line 1, column 1)"},
        {"[]", "the configuration file must be an object"},
        {R"({"config":{}})", R"("toolVersion" is missing)"},
        {R"({"toolVersion":1,"config":{}})", R"("toolVersion" must be a string, but is 1)"},
        {R"({"toolVersion":"1.0.0"})", R"("config" is missing)"},
        {R"({"toolVersion":"1.0.0","config":[]})", R"("config" must be an object)"},
        {R"({"toolVersion":"1.0.0","config":{"deviceConfig":{"idleTime":"5"}}})",
         R"(config: deviceConfig: "idleTime" must be a number)"},
        {R"({"toolVersion":"1.0.0","config":{"keymap":{"layerMap":{"one":[]}}}})", R"("layerMap" key "one")"},
        {R"({"toolVersion":"1.0.0","config":{"firmware":{"appVersionLeft":1e20}}})",
         R"("appVersionLeft" value)"},
        {R"({"toolVersion":"1.0.0","config":{"layerNames":["Base"]}})",
         R"(config: "layerNames" must be an object)"},
        {R"({"toolVersion":"1.0.0","config":{"layerNames":{"1":5}}})",
         "config: layerNames 1 must be a string"},
        {R"({"toolVersion":"1.0.0","config":{"layerNames":{"first":"Base"}}})",
         R"("layerNames" key "first")"},
        {"1e400", "[json.exception.out_of_range.406] number overflow"},
        {R"({"toolVersion":"1.0.0","config":{"firmware":{"productCode":-6e606}}})",
         "[json.exception.out_of_range.406] number overflow"},
        {R"({"toolVersion":"1.0.0","config":)" + std::string(32, '[') + std::string(32, ']') + "}",
         "the configuration file nests arrays and objects deeper than 32 levels"},
    };
    for (const Case& c : cases) {
        try {
            decodeConfigFile(QByteArray::fromStdString(c.text));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const KeyboardException& error) {
            // The kind is the same for parser errors, wrong types and depth, so callers need to
            // handle just one; the detail text tells them apart.
            EXPECT_EQ(error.kind(), KeyboardErrorType::jsonParseError) << c.text;
            EXPECT_TRUE(error.detailText().contains(QString::fromUtf8(c.detailPart)))
                << c.text << " -> " << error.detailText().toStdString();
        }
    }
}

// The parser's own message would name neither the file nor the place in words a user reads.
TEST(ConfigFileJson, TextThatIsNotJsonNamesTheFileAndWhereItBreaks) {
    const QByteArray notes("{\n  \"toolVersion\": \"1.0.0\",\n  oops\n}");
    try {
        decodeConfigFile(notes, "notes.txt");
        ADD_FAILURE() << "accepted";
    } catch (const KeyboardException& error) {
        EXPECT_EQ(error.kind(), KeyboardErrorType::jsonParseError);
        EXPECT_EQ(error.detailText(),
                  QStringLiteral("\"notes.txt\" is not a configuration file: it is not JSON "
                                 "(it breaks at line 3, column 3)."));
    }
}

// Someone who picked another program's JSON file learns that first; the member the reader missed
// stays behind it. A configuration file with a damaged envelope keeps the technical words alone.
TEST(ConfigFileJson, JsonThatIsNoConfigurationFileSaysSoInPlainWords) {
    // otherFile is true when the top level is no object or lacks one of the two envelope members.
    // A member that is present with the wrong type still marks a configuration file, so the flag
    // is false.
    struct Case {
        const char* text;
        const char* technical;
        bool otherFile;
    };
    const Case cases[] = {
        {R"({"theme":"dark"})", R"("toolVersion" is missing)", true},
        {R"({"toolVersion":"1.0.0"})", R"("config" is missing)", true},
        {"[1,2]", "the configuration file must be an object, but is [1,2]", true},
        {R"({"toolVersion":1,"config":{}})", R"("toolVersion" must be a string, but is 1)", false},
        {R"({"toolVersion":"1.0.0","config":[]})", R"("config" must be an object, but is [])", false},
    };
    for (const Case& c : cases) {
        const QString technical = QString::fromUtf8(c.technical);
        // The plain sentence comes first and the technical text follows in brackets on a line of
        // its own; otherwise the technical text stands alone, without the file name.
        const QString expected = c.otherFile
                                     ? QStringLiteral("\"settings.json\" is not a configuration file: it is "
                                                      "JSON, but holds no keyboard configuration.\n(%1)")
                                           .arg(technical)
                                     : technical;
        try {
            decodeConfigFile(QByteArray(c.text), "settings.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const KeyboardException& error) {
            EXPECT_EQ(error.kind(), KeyboardErrorType::jsonParseError) << c.text;
            EXPECT_EQ(error.detailText(), expected) << c.text;
        }
    }
}

} // namespace
} // namespace ruzedor::config
