/*
 * Checks the request encoders byte for byte. Each EncodingCase pairs a call with the report it
 * must give, and packetOf() fills the bytes after the listed ones with 0, so comparing whole
 * reports also catches a stray byte behind the payload. The separate limit tests cover how many
 * behavior records one report takes.
 */
#include "keyboard_link/request_encoding.h"
#include "packet_bytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace ruzedor::link {
namespace {

using testing::packetOf;

struct EncodingCase {
    std::string name;
    // Held as a function so that the encoder runs inside the test body, not while the cases are
    // being listed.
    std::function<PacketData()> encode;
    PacketData expected;
};

class RequestEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(RequestEncoding, WritesTheDocumentedBytesAndZeroesTheRest) {
    EXPECT_EQ(GetParam().encode(), GetParam().expected);
}

// A record takes ten bytes: id, reserved, then two parameters of four bytes each. This one becomes
// 6, 0, 0, 0, 0, 4 and four zeros.
const model::BehaviorRaw keyA{.id = 6, .reserved = 0, .parameter1 = 4, .parameter2 = 0};
// Reserved is never sent, whatever the record holds; parameters go out most significant byte first.
const model::BehaviorRaw dirty{.id = 9, .reserved = 0xAB, .parameter1 = 0x01020304, .parameter2 = 0xA0B0C0D0};

INSTANTIATE_TEST_SUITE_P(
    Commands, RequestEncoding,
    ::testing::Values(
        EncodingCase{"protocolVersion", [] { return encodeCommand(CommandId::getProtocolVersion); },
                     packetOf({1})},
        EncodingCase{"settingsStatus", [] { return encodeCommand(CommandId::getSettingsStatus); },
                     packetOf({0xB0})},
        EncodingCase{"statusInfo",
                     [] { return encodeKeyboardInfoRequest(KeyboardInfoKind::keyboardStatusInfo); },
                     packetOf({2, 2})},
        EncodingCase{"getLayer", [] { return encodeChunkRead(CommandId::getLayer, 3, 102, 6); },
                     packetOf({0x20, 3, 102, 6})},
        EncodingCase{"getMacro", [] { return encodeChunkRead(CommandId::getMacro, 7, 12, 1); },
                     packetOf({0x32, 7, 12, 1})},
        EncodingCase{"setLayerTwoRecords",
                     [] {
                         // The count in byte 3 comes from the packet, here 2. The first record
                         // starts at byte 4, the second at byte 14.
                         return encodeChunkWrite(CommandId::setLayer, 1, 6, BehaviorPacket{{keyA, dirty}});
                     },
                     packetOf({0x21, 1, 6, 2,                                  //
                               6,    0, 0, 0, 0, 4, 0,    0,    0,    0,       // keyA
                               9,    0, 1, 2, 3, 4, 0xA0, 0xB0, 0xC0, 0xD0})}, // dirty
        EncodingCase{"setMacro",
                     [] { return encodeChunkWrite(CommandId::setMacro, 2, 12, BehaviorPacket{{keyA}}); },
                     packetOf({0x33, 2, 12, 1, 6, 0, 0, 0, 0, 4})},
        EncodingCase{"getMacroConfig", [] { return encodeGetMacroConfig(5); }, packetOf({0x30, 5})},
        EncodingCase{"setMacroConfig",
                     [] {
                         // 300 is 0x012C, so it goes out as 0x01, 0x2C.
                         return encodeSetMacroConfig(2, model::MacroConfig{13, 300, 0x1234});
                     },
                     packetOf({0x31, 2, 13, 0x01, 0x2C, 0x12, 0x34})},
        EncodingCase{"setMacroConfigCutToFieldWidths",
                     [] {
                         // The count keeps its low 8 bits and the times their low 16: 300 - 256 =
                         // 44, 70000 - 65536 = 4464 = 0x1170, and 65536 becomes 0.
                         return encodeSetMacroConfig(1, model::MacroConfig{300, 70000, 65536});
                     },
                     packetOf({0x31, 1, 44, 0x11, 0x70, 0, 0})},
        EncodingCase{"getDeviceConfig", [] { return encodeGetDeviceConfig(); }, packetOf({0x50, 0})},
        EncodingCase{"setDeviceConfigFactory",
                     [] {
                         return encodeSetDeviceConfig(model::DeviceConfig{10000, 600000, true});
                     },
                     packetOf({0x51, 0, 0, 0, 0x27, 0x10, 0, 0x09, 0x27, 0xC0, 1})},
        EncodingCase{"setDeviceConfigSleepOff",
                     [] {
                         // The first value needs 33 bits and only the low 32 are sent, leaving 1.
                         // 300000 is 0x000493E0.
                         return encodeSetDeviceConfig(model::DeviceConfig{0x100000001LL, 300000, false});
                     },
                     packetOf({0x51, 0, 0, 0, 0, 1, 0, 0x04, 0x93, 0xE0, 0})}),
    [](const auto& info) { return info.param.name; });

TEST(RequestEncodingLimits, FourRecordsFillBytes4To43AndLeaveTheRestZero) {
    const PacketData data =
        encodeChunkWrite(CommandId::setLayer, 0, 0, BehaviorPacket{{dirty, dirty, dirty, dirty}});
    // Records start at bytes 4, 14, 24 and 34. The source record has 0xAB as reserved, so a copied
    // reserved byte would show up here.
    for (std::size_t record = 0; record < 4; ++record) {
        EXPECT_EQ(data[4 + 10 * record], dirty.id);
        EXPECT_EQ(data[5 + 10 * record], 0) << "reserved byte of record " << record;
    }
    // 4 header bytes and 4 records of 10 bytes end at byte 43.
    for (std::size_t at = 44; at < reportSize; ++at) {
        EXPECT_EQ(data[at], 0) << "byte " << at;
    }
}

TEST(RequestEncodingLimits, MoreThanSixRecordsDoNotFitIntoOneReport) {
    // Six records end exactly at 4 + 6 * 10 = 64 bytes; a seventh would need 74, and the encoder
    // must throw instead of cutting the packet short.
    const BehaviorPacket seven{std::vector<model::BehaviorRaw>(7, keyA)};
    EXPECT_THROW(encodeChunkWrite(CommandId::setLayer, 0, 0, seven), std::invalid_argument);
}

} // namespace
} // namespace ruzedor::link
