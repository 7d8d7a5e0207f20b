/*
 * Feeds hand-written response packets to the decoders and to `acceptsAcknowledgement` and
 * `echoMismatch`, and checks which are accepted and what values come out. A response first has to
 * repeat the identifying bytes of its request; the payload after them holds big-endian numbers.
 * The accepting tests therefore spell out whole packets with a distinct value per field, so a
 * swapped or shifted field shows up. The parameterized suite then spoils the echoes, and the last
 * tests cover the mismatch text and the looser rule for acknowledgements.
 */
#include "keyboard_link/response_decoding.h"
#include "packet_bytes.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace ruzedor::link {
namespace {

using testing::packetOf;

// Bytes 1 and 2 form the version, high byte first: 0x01, 0x02 gives 1 * 256 + 2 = 258. Reading
// them the other way round would give 513. The second packet starts with 0x02 instead of 0x01, so
// it yields no value at all rather than version 1.
TEST(ResponseDecoding, ProtocolVersionIsBigEndianAndNeedsTheCommandEcho) {
    EXPECT_EQ(decodeProtocol(packetOf({0x01, 0x01, 0x02})), (Protocol{258}));
    EXPECT_EQ(decodeProtocol(packetOf({0x02, 0x00, 0x01})), std::nullopt);
}

TEST(ResponseDecoding, FirmwareInfoOfAbsentRightUnitKeepsTheNoVersionValue) {
    // Byte 1 is the info kind, 0 for firmware. Byte 2 gives the 1, bytes 3 to 6 give 0x00010203,
    // and bytes 7 to 10, all 0xFF, give 4294967295. That last number has to come through unchanged
    // and must not turn the response into a refusal.
    const auto info = decodeFirmwareInfo(packetOf({0x02, 0, 1, 0, 1, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF}));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(*info, (model::FirmwareInfo{1, 0x00010203U, 4294967295U}));
}

TEST(ResponseDecoding, KeymapSpecInfoHasRowsBeforeColumnsOnTheWire) {
    // The wire carries 6 rows and then 18 columns, while `KeymapSpecInfo` takes columns first, so
    // the decoder has to swap the two. The remaining fields follow in wire order, one byte each,
    // starting with 108 = 6 * 18.
    const auto spec = decodeKeymapSpecInfo(packetOf({0x02, 1, 6, 18, 108, 8, 8, 0, 32, 0, 5}));
    ASSERT_TRUE(spec.has_value());
    EXPECT_EQ(*spec, (model::KeymapSpecInfo{18, 6, 108, 8, 8, 0, 32, 0, 5}));
}

TEST(ResponseDecoding, StatusInfoAndSettingsStatusFields) {
    // Bytes 2 to 5 are one 32-bit number, 0x00010000 = 65536; bytes 6 and 7 are single-byte
    // values, and 255 must stay 255 instead of becoming negative.
    EXPECT_EQ(decodeKeyboardStatusInfo(packetOf({0x02, 2, 0, 1, 0, 0, 90, 255})),
              (KeyboardStatusInfo{65536, 90, 255}));
    EXPECT_EQ(decodeKeymapSettingsStatus(packetOf({0x10, 1, 2, 3})), (KeymapSettingsStatus{1, 2, 3}));
    // There is no second echo byte here: the number starts right after the command id, so bytes 1
    // to 4 give 0x00001000 = 4096.
    EXPECT_EQ(decodeSettingsStatus(packetOf({0xB0, 0, 0, 0x10, 0})), (SettingsStatus{4096}));
}

TEST(ResponseDecoding, ChunkReadsExactlyTheAskedCountOfRecords) {
    // The head repeats command, index 2, offset 6 and count 2. Each record then takes ten bytes:
    // kind, one further byte and two 32-bit parameters. Two records end at byte 4 + 2 * 10 = 24,
    // so the 5s from there on must not become a third record.
    const auto packet = decodeChunk(packetOf({0x20, 2, 6, 2,                               //
                                              6,    7, 0, 0, 0, 4, 0,    0,    0,    1,    // record 0
                                              9,    0, 1, 2, 3, 4, 0xA0, 0xB0, 0xC0, 0xD0, // record 1
                                              5,    5, 5}),                                // not asked for
                                    CommandId::getLayer, 2, 6, 2);
    ASSERT_TRUE(packet.has_value());
    EXPECT_EQ(packet->raws,
              (std::vector<model::BehaviorRaw>{{6, 7, 4, 1}, {9, 0, 0x01020304U, 0xA0B0C0D0U}}));
}

TEST(ResponseDecoding, DeviceConfigTreatsAnyNonZeroFlagAsEnabled) {
    // The two times are 32-bit numbers: 0x00002710 = 10000 and 0x000927C0 = 600000. The flag is
    // byte 10, where 7 has to count as true just as 1 would.
    EXPECT_EQ(decodeDeviceConfig(packetOf({0x50, 0, 0, 0, 0x27, 0x10, 0, 0x09, 0x27, 0xC0, 7})),
              (model::DeviceConfig{10000, 600000, true}));
    EXPECT_EQ(decodeDeviceConfig(packetOf({0x50, 0, 0, 0, 0x13, 0x88, 0, 0x04, 0x93, 0xE0, 0})),
              (model::DeviceConfig{5000, 300000, false}));
}

TEST(ResponseDecoding, MacroConfigFields) {
    // The index 3 is passed to the decoder as well, because the response has to repeat it. The
    // first time is two bytes, 0x012C = 300, and so is the second, 0x000F = 15.
    EXPECT_EQ(decodeMacroConfig(packetOf({0x30, 3, 13, 0x01, 0x2C, 0, 15}), 3),
              (model::MacroConfig{13, 300, 15}));
}

// Every echo the protocol checks, spoilt one at a time: the response is refused.
struct RejectedCase {
    // Becomes the suffix of the generated test name, so it has to be unique within the suite and
    // made of letters, digits or underscores.
    const char* name;
    // Wraps the decoder call, since the decoders return different optional types; each case
    // reduces its own to a bool, and the call runs inside the test body.
    std::function<bool()> accepted;
};

class RejectedResponse : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedResponse, IsNotAccepted) {
    EXPECT_FALSE(GetParam().accepted());
}

INSTANTIATE_TEST_SUITE_P(
    Echoes, RejectedResponse,
    ::testing::Values(
        RejectedCase{"statusAnsweredWithFirmwareKind",
                     [] {
                         // Kind 0 is firmware, while status needs kind 2. Both share command 0x02,
                         // so the command id alone could not tell these two responses apart.
                         return decodeKeyboardStatusInfo(packetOf({0x02, 0, 0, 0, 1, 0, 90, 80})).has_value();
                     }},
        RejectedCase{"firmwareWithWrongCommand",
                     [] {
                         return decodeFirmwareInfo(packetOf({0x01, 0, 1})).has_value();
                     }},
        RejectedCase{"specAnsweredWithStatusKind",
                     [] {
                         return decodeKeymapSpecInfo(packetOf({0x02, 2, 6, 18})).has_value();
                     }},
        RejectedCase{
            "layerOffsetEchoedAs6For0",
            [] {
                // The call asks for index 0, offset 0, count 6, and byte 2 says offset 6.
                // Accepting it would place the records of one chunk at the position of another.
                return decodeChunk(packetOf({0x20, 0, 6, 6}), CommandId::getLayer, 0, 0, 6).has_value();
            }},
        RejectedCase{
            "layerIndexMismatch",
            [] {
                return decodeChunk(packetOf({0x20, 1, 0, 6}), CommandId::getLayer, 0, 0, 6).has_value();
            }},
        RejectedCase{
            "layerCountMismatch",
            [] {
                return decodeChunk(packetOf({0x20, 0, 0, 5}), CommandId::getLayer, 0, 0, 6).has_value();
            }},
        RejectedCase{
            "macroChunkAnsweredAsLayer",
            [] {
                // Index, offset and count all match here; the command id is the one thing that
                // shows these are layer records.
                return decodeChunk(packetOf({0x20, 0, 0, 6}), CommandId::getMacro, 0, 0, 6).has_value();
            }},
        RejectedCase{"macroConfigIndexMismatch",
                     [] {
                         return decodeMacroConfig(packetOf({0x30, 2, 13}), 3).has_value();
                     }},
        RejectedCase{"deviceConfigByte1NotZero",
                     [] {
                         return decodeDeviceConfig(packetOf({0x50, 1, 0, 0, 0x27, 0x10})).has_value();
                     }},
        RejectedCase{"settingsStatusWrongCommand",
                     [] {
                         return decodeSettingsStatus(packetOf({0x10, 0, 0, 1})).has_value();
                     }},
        RejectedCase{"storageStatusWrongCommand",
                     [] {
                         return decodeKeymapSettingsStatus(packetOf({0xFF, 0})).has_value();
                     }},
        RejectedCase{"setDeviceConfigByte1NotZero",
                     [] {
                         // An acknowledgement of `setDeviceConfig` needs byte 1 to be 0 as well,
                         // so a correct id followed by 1 is refused.
                         return acceptsAcknowledgement(packetOf({0x51, 1}), CommandId::setDeviceConfig);
                     }},
        RejectedCase{"setLayerWrongCommand",
                     [] { return acceptsAcknowledgement(packetOf({0x20}), CommandId::setLayer); }}),
    [](const auto& info) { return std::string(info.param.name); });

// What a refusal tells: the first byte the response had to repeat from its request but did not.
TEST(ResponseDecoding, EchoMismatchNamesTheFirstByteThatDiffers) {
    struct Case {
        const char* name;
        PacketData request;
        PacketData response;
        // Empty when the response repeats everything its request requires.
        std::optional<QString> mismatch;
    };
    // Several rows differ in more than one place to pin down the order. In `commandId` the
    // response also has a 1 in byte 1, yet byte 0 is the one reported, in decimal: 0x51 is 81 and
    // 0x50 is 80. The last two rows show what is not compared: the data of a layer request, and
    // the 13 with which the macro configuration payload begins.
    const Case cases[] = {
        {"chunkOffset", packetOf({0x20, 0, 0, 6}), packetOf({0x20, 0, 6, 6}),
         QStringLiteral("byte 2 (offset) is 6, expected 0")},
        {"commandId", packetOf({0x50}), packetOf({0x51, 1}),
         QStringLiteral("byte 0 (command id) is 81, expected 80")},
        {"infoKind", packetOf({0x02, 2}), packetOf({0x02, 0}),
         QStringLiteral("byte 1 (info kind) is 0, expected 2")},
        {"deviceSettingsAcknowledgement", packetOf({0x51, 0, 0, 0, 0x27, 0x10}), packetOf({0x51, 1}),
         QStringLiteral("byte 1 is 1, expected 0")},
        {"layerAcknowledgementRepeatsOnlyTheId", packetOf({0x21, 3, 6, 6, 6}), packetOf({0x21}),
         std::nullopt},
        {"acceptedMacroConfig", packetOf({0x30, 3}), packetOf({0x30, 3, 13}), std::nullopt},
    };
    for (const Case& c : cases) {
        // The response is the first argument and the request the second; swapping them would
        // exchange the "is" and "expected" numbers in the text.
        EXPECT_EQ(echoMismatch(c.response, c.request), c.mismatch) << c.name;
    }
}

TEST(ResponseDecoding, AcknowledgementsOtherThanDeviceConfigNeedOnlyTheCommandEcho) {
    // The 0x33 in byte 1 is deliberate noise: for these commands it must not matter, whereas
    // `setDeviceConfig` below has to see a 0 there.
    for (const CommandId id : {CommandId::setLayer, CommandId::setMacro, CommandId::setMacroConfig,
                               CommandId::keymapSettingsSave, CommandId::keymapSettingsDelete}) {
        EXPECT_TRUE(acceptsAcknowledgement(packetOf({static_cast<std::uint8_t>(id), 0x33}), id))
            << commandIdPrintedName(id).toStdString();
    }
    EXPECT_TRUE(acceptsAcknowledgement(packetOf({0x51, 0}), CommandId::setDeviceConfig));
}

} // namespace
} // namespace ruzedor::link
