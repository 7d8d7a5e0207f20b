/*
 * Reads the configuration from a virtual keyboard and checks the requests that went over the bus
 * as well as the result, the progress reports and the log. wholeReadRequests rebuilds the expected
 * sequence from the stored keymap, so the order, the chunk sizes and the number of requests are
 * all pinned down. The rejection table spoils one byte in the answers to one command and expects
 * the read to stop at that request. The last test uses ScriptedHid instead, because there the same
 * question must get a different answer the second time.
 */
#include "base/log.h"
#include "keyboard_link/operation_progress.h"
#include "scripted_hid.h"
#include "virtual_keyboard_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace ruzedor::link {
namespace {

using model::KeyboardErrorType;
using testing::keyPresses;
using testing::RequestHead;

// The byte after this id chooses what is asked: 0 is the firmware with the product code, 1 the
// dimensions.
constexpr std::uint8_t getKeyboardInfo = 0x02;

// The documented order of a whole read: the check, firmware and spec, every layer in chunks of
// six, each macro's configuration followed by its chunks, the device settings.
std::vector<RequestHead> wholeReadRequests(const model::Keymap& stored) {
    // The first four are the identity check. The keymap read then asks for the firmware and the
    // dimensions once more.
    std::vector<RequestHead> heads{{0x01},
                                   {getKeyboardInfo, 0},
                                   {getKeyboardInfo, 1},
                                   {getKeyboardInfo, 2},
                                   {getKeyboardInfo, 0},
                                   {getKeyboardInfo, 1}};
    // One request for every six entries, the last one for what remains: 13 bindings give offsets
    // 0, 6 and 12 with counts 6, 6 and 1. A length of 0 gives no request.
    const auto chunks = [&](std::uint8_t id, int index, int length) {
        for (int offset = 0; offset < length; offset += 6) {
            heads.push_back(
                {id, std::uint8_t(index), std::uint8_t(offset), std::uint8_t(std::min(6, length - offset))});
        }
    };
    // 108 keys make 18 chunks, so the eight layers take 144 requests.
    for (int layer = 0; layer < 8; ++layer) {
        chunks(0x20, layer, 108);
    }
    // An empty macro still has its configuration asked for, since only that answer tells that
    // there are no bindings.
    for (const auto& [macro, info] : stored.macroMap) {
        heads.push_back({0x30, std::uint8_t(macro)});
        chunks(0x32, macro, static_cast<int>(info.bindings.size()));
    }
    heads.push_back({0x50});
    return heads;
}

class KeyboardReadTest : public testing::VirtualKeyboardTest {
protected:
    KeyboardReadTest() {
        vk::KeyboardState state = vk::factoryState();
        // 13 bindings leave a last chunk of one, and the empty macro 3 has no chunks, which covers
        // both ends of the chunk arithmetic.
        state.keymap.macroMap[0] = state.keymap.macroMap[0].withBindings(keyPresses(13));
        state.keymap.macroMap[3] = state.keymap.macroMap[3].withBindings({});
        // Not the factory settings, so that a default value is told apart from a read one.
        state.deviceConfig = model::DeviceConfig{20000, 900000, false};
        useKeyboard(state);
    }
};

TEST_F(KeyboardReadTest, WholeReadSendsTheDocumentedCommandsInOrderAndReturnsTheKeyboardsConfiguration) {
    std::vector<ProgressReport> reports;
    // The callback stores each report, so the whole course of the progress can be checked after
    // the read.
    OperationProgress progress([&](const ProgressReport& report) { reports.push_back(report); },
                               KeyboardConfigIo::plannedReadConfigAll());
    const model::RuzedorConfig config = keyboardIo->readConfigAll(&progress);

    EXPECT_EQ(requestHeads(), wholeReadRequests(keyboard->storedKeymap()));
    EXPECT_EQ(config.keymap, keyboard->storedKeymap());
    EXPECT_EQ(config.deviceConfig, keyboard->deviceConfig());
    EXPECT_EQ(config.firmware, keyboard->storedState().firmware);
    EXPECT_TRUE(config.keymap.macroMap.at(3).bindings.empty());
    expectKeyboardFree();

    // Progress: planned before the first command with every macro at its longest (32 bindings, 6
    // chunks); each shorter macro skips the chunks it does not need, so the count only moves
    // forward and ends complete, with a report for every command sent.
    EXPECT_EQ(KeyboardConfigIo::plannedReadConfigAll(), 4 + 1 + 1 + 144 + 8 * (1 + 6) + 1);
    // The plan comes to 207 steps. Macro 0 needs 3 of its 6 planned chunks and macro 3 none, so
    // steps are also completed without a command. There may therefore be more reports than
    // commands, but not fewer.
    const auto sent = static_cast<int>(bus->received().size());
    EXPECT_GE(reports.size(), static_cast<std::size_t>(sent));
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].phase, OperationPhase::reading);
        EXPECT_EQ(reports[i].planned, KeyboardConfigIo::plannedReadConfigAll());
        // The first report is compared with 0, so it too must already show a finished step.
        const int before = i > 0 ? reports[i - 1].done : 0;
        EXPECT_GT(reports[i].done, before) << "report " << i;
    }
    EXPECT_EQ(reports.back().done, KeyboardConfigIo::plannedReadConfigAll());
}

TEST_F(KeyboardReadTest, ReadsLogTheDocumentedMilestones) {
    logging::ScopedLogCapture log;
    keyboardIo->readConfigAll();
    // These are beginnings of messages, cut off where values follow that the test does not fix.
    for (const char* line :
         {"Load keyboard config all from keyboard.", "Protocol(version: 1)", "FirmwareInfo(productCode: 1, ",
          "KeymapSpecInfo(matrixCols: 18, matrixRows: 6, ", "KeyboardStatusInfo(",
          "Read keymap from KeyboardConnection(", "Load 8 layers successfully.",
          "Load 8 macros successfully.", "Finished, "}) {
        EXPECT_TRUE(log.contains(logging::Level::info, QString::fromLatin1(line))) << line;
    }
    // Layer 0, offset 102, count 6: the last chunk of a layer, as 102 + 6 = 108.
    EXPECT_TRUE(log.contains(logging::Level::trace, QStringLiteral("0, 102, 6: BehaviorPacket(raws: [")));
    EXPECT_TRUE(log.contains(logging::Level::trace,
                             QStringLiteral("macro config:0 MacroConfig(bindingsCount: 13, ")));
}

TEST_F(KeyboardReadTest, SingleReadsCheckTheProductCodeBeforeReadingAnything) {
    EXPECT_EQ(keyboardIo->readKeymap(1), keyboard->storedKeymap());
    EXPECT_EQ(keyboardIo->readDeviceConfig(1), keyboard->deviceConfig());

    // Drops the requests of the two successful reads, so that the count below belongs to the
    // refused read alone.
    bus->clearReceived();
    const model::KeyboardException failure = failureOf([&] { keyboardIo->readKeymap(2); });
    EXPECT_EQ(failure.kind(), KeyboardErrorType::notMatchedKeyboardModel);
    EXPECT_EQ(failure.detailText(), QStringLiteral("Model 2 is specified, but connect keyboard is 1."));
    EXPECT_EQ(requestHeads().size(), 2U) << "only the protocol version and the firmware were asked";
    expectKeyboardFree();
}

// A response that does not repeat what its request asked fails the whole read at once: no
// placeholder stands in for what the keyboard did not say.
struct RejectedCase {
    std::string name;
    vk::WrongEcho echo;
    // The request whose answer is refused. It must also be the last one sent.
    RequestHead rejected;
    // Only the beginning of the detail, as the bytes that follow in the response are not part of
    // the case.
    const char* detailStart;
};

class RejectedResponseTest : public KeyboardReadTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedResponseTest, FailsTheReadNamingTheCommandAndTheByte) {
    // The fault holds for every answer to the command, so the read already stops at the first of
    // them, the one for layer 0 or macro 0.
    changeFaults([&](vk::Faults& faults) { faults.wrongEcho = GetParam().echo; });
    logging::ScopedLogCapture log;

    const model::KeyboardException failure = failureOf([&] { keyboardIo->readConfigAll(); });

    EXPECT_EQ(failure.kind(), KeyboardErrorType::rejectedResponse);
    EXPECT_TRUE(failure.detailText().startsWith(QString::fromUtf8(GetParam().detailStart)))
        << failure.detailText().toStdString();
    EXPECT_TRUE(
        log.contains(logging::Level::error, QStringLiteral("Failed to parse command: HidRawPacket(data: [")));
    // Has to be an ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(requestHeads().empty());
    EXPECT_EQ(requestHeads().back(), GetParam().rejected) << "nothing is asked after the refused answer";
    expectKeyboardFree();
}

// Each spoilt byte is one above the requested value: offset 0 becomes 1, count 6 becomes 7,
// command id 80 (0x50) becomes 81. In the device settings answer the bytes 0, 0, 78, 32 are the
// fixture's 20000 (0x4E20) with the highest byte first, and 0, 13 begins its 900000.
INSTANTIATE_TEST_SUITE_P(
    Echoes, RejectedResponseTest,
    ::testing::Values(
        RejectedCase{"layerOffset",
                     {testing::command(0x20), vk::EchoField::offset},
                     {0x20, 0, 0, 6},
                     "CommandId.getLayer: byte 2 (offset) is 1, expected 0; response begins [32, 0, 1, 6, "},
        RejectedCase{
            "macroConfigIndex",
            {testing::command(0x30), vk::EchoField::index},
            {0x30, 0},
            "CommandId.getMacroConfig: byte 1 (index) is 1, expected 0; response begins [48, 1, 13, "},
        RejectedCase{"macroBindingsCount",
                     {testing::command(0x32), vk::EchoField::count},
                     {0x32, 0, 0, 6},
                     "CommandId.getMacro: byte 3 (count) is 7, expected 6; response begins [50, 0, 0, 7, "},
        RejectedCase{"deviceConfigCommandId",
                     {testing::command(0x50), vk::EchoField::commandId},
                     {0x50},
                     "CommandId.getDeviceConfig: byte 0 (command id) is 81, expected 80; response begins "
                     "[81, 0, 0, 0, 78, 32, 0, 13]"},
        RejectedCase{"deviceConfigByte1",
                     {testing::command(0x50), vk::EchoField::index},
                     {0x50},
                     "CommandId.getDeviceConfig: byte 1 is 1, expected 0; response begins [80, 1, "}),
    [](const auto& info) { return info.param.name; });

TEST_F(KeyboardReadTest, SpoiltCommandIdIsAlsoWarnedAbout) {
    changeFaults([](vk::Faults& faults) {
        faults.wrongEcho = vk::WrongEcho{testing::command(0x50), vk::EchoField::commandId};
    });
    logging::ScopedLogCapture log;
    EXPECT_THROW(keyboardIo->readConfigAll(), model::KeyboardException);
    // This warning comes in addition to the error that any refused answer logs.
    EXPECT_TRUE(log.contains(logging::Level::warning, QStringLiteral("invalid command id")));
}

// The keymap read asks for the dimensions again; that answer sizes the whole read, so it is held
// to the identity check's rules before any layer is asked for.
TEST_F(KeyboardReadTest, SecondDimensionsAnswerOutsideTheModelFailsBeforeAnyLayerIsRead) {
    testing::ScriptedHid hid;
    int dimensionsAnswers = 0;
    hid.answer = [&dimensionsAnswers](const PacketData& request) {
        // Starting from a copy of the request repeats the command id and index correctly, so only
        // the contents from byte 2 on can cause a failure.
        PacketData response = request;
        if (request[0] == 0x01) {
            response[2] = 1; // protocol version 1
        } else if (request[0] == getKeyboardInfo && request[1] == 0) {
            response[2] = 1; // product code 1
        } else if (request[0] == getKeyboardInfo && request[1] == 1) {
            // The supported model: 6 rows by 18 columns, 108 keys, 8 layers, 8 macros, no combos,
            // at most 32 bindings in a macro and 5 profiles.
            const std::array<std::uint8_t, 9> supported{6, 18, 108, 8, 8, 0, 32, 0, 5};
            std::array<std::uint8_t, 9> answer = supported;
            // Counting comes before comparing: the identity check's question makes it 1 and gets
            // the supported numbers, the keymap read's makes it 2 and gets 255 everywhere.
            if (++dimensionsAnswers > 1) {
                answer.fill(255);
            }
            std::copy(answer.begin(), answer.end(), response.begin() + 2);
        }
        return response;
    };
    const KeyboardConfigIo scripted(std::make_shared<HidKeyboardService>(hid.api(), clock));

    for (const bool wholeRead : {true, false}) {
        SCOPED_TRACE(wholeRead ? "readConfigAll" : "readKeymap");
        // Both have to start afresh for the second round. With the old count the identity check
        // itself would get the 255s and fail before the point under test.
        hid.writes.clear();
        dimensionsAnswers = 0;
        const model::KeyboardException failure = failureOf([&] {
            if (wholeRead) {
                scripted.readConfigAll();
            } else {
                scripted.readKeymap(1);
            }
        });
        EXPECT_EQ(failure.kind(), KeyboardErrorType::unknownKeyboardSpec);
        EXPECT_TRUE(failure.detailText().contains(QStringLiteral("but the keyboard has 255 x 255")))
            << failure.detailText().toStdString();
        // Six writes show that no layer was requested. Trusting the second answer would have sized
        // the read at 255 layers.
        EXPECT_EQ(hid.writes.size(), 6U)
            << "the check's four commands, the firmware and the dimensions again";
        EXPECT_EQ(hid.openHandles, 0);
    }
}

} // namespace
} // namespace ruzedor::link
