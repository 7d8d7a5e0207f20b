#include "app/logging/log.h"
#include "virtual_keyboard_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace ruzedor::link {
namespace {

using model::KeyboardErrorType;
using testing::keyPresses;
using testing::RequestHead;

constexpr std::uint8_t getKeyboardInfo = 0x02;

// The documented order of a whole read: the check, firmware and spec, every layer in chunks of
// six, each macro's configuration followed by its chunks, the device settings.
std::vector<RequestHead> wholeReadRequests(const model::Keymap& stored) {
    std::vector<RequestHead> heads{{0x01},
                                   {getKeyboardInfo, 0},
                                   {getKeyboardInfo, 1},
                                   {getKeyboardInfo, 2},
                                   {getKeyboardInfo, 0},
                                   {getKeyboardInfo, 1}};
    const auto chunks = [&](std::uint8_t id, int index, int length) {
        for (int offset = 0; offset < length; offset += 6) {
            heads.push_back(
                {id, std::uint8_t(index), std::uint8_t(offset), std::uint8_t(std::min(6, length - offset))});
        }
    };
    for (int layer = 0; layer < 8; ++layer) {
        chunks(0x20, layer, 108);
    }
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
        state.keymap.macroMap[0] = state.keymap.macroMap[0].withBindings(keyPresses(13));
        state.keymap.macroMap[3] = state.keymap.macroMap[3].withBindings({});
        // Not the factory settings, so that a default value is told apart from a read one.
        state.deviceConfig = model::DeviceConfig{20000, 900000, false};
        useKeyboard(state);
    }
};

TEST_F(KeyboardReadTest, WholeReadSendsTheDocumentedCommandsInOrderAndReturnsTheKeyboardsConfiguration) {
    std::vector<std::pair<int, int>> reports;
    const model::RuzedorConfig config =
        repository->readConfigAll([&](int done, int planned) { reports.emplace_back(done, planned); });

    EXPECT_EQ(requestHeads(), wholeReadRequests(keyboard->storedKeymap()));
    EXPECT_EQ(config.keymap, keyboard->storedKeymap());
    EXPECT_EQ(config.deviceConfig, keyboard->deviceConfig());
    EXPECT_EQ(config.firmware, keyboard->storedState().firmware);
    EXPECT_TRUE(config.keymap.macroMap.at(3).bindings.empty());
    expectKeyboardFree();

    // Progress: one report per command, planned known from the start (only the macros' chunks are
    // learnt on the way), ending complete.
    const auto sent = static_cast<int>(bus->received().size());
    ASSERT_EQ(static_cast<int>(reports.size()), sent);
    EXPECT_EQ(reports.front().second, 4 + 1 + 1 + 144 + 8 + 1);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].first, static_cast<int>(i) + 1);
        EXPECT_LE(reports[i].first, reports[i].second);
    }
    EXPECT_EQ(reports.back(), std::make_pair(sent, sent));
}

TEST_F(KeyboardReadTest, ReadsLogTheDocumentedMilestones) {
    logging::ScopedLogCapture log;
    repository->readConfigAll();
    for (const char* line :
         {"Load keyboard config all from keyboard.", "Protocol(version: 1)", "FirmwareInfo(productCode: 1, ",
          "KeymapSpecInfo(matrixCols: 18, matrixRows: 6, ", "KeyboardStatusInfo(",
          "Read keymap from KeyboardConnection(", "Load 8 layers successfully.",
          "Load 8 macros successfully.", "Finished, "}) {
        EXPECT_TRUE(log.contains(logging::Level::info, QString::fromLatin1(line))) << line;
    }
    EXPECT_TRUE(log.contains(logging::Level::trace, QStringLiteral("0, 102, 6: BehaviorPacket(raws: [")));
    EXPECT_TRUE(log.contains(logging::Level::trace,
                             QStringLiteral("macro config:0 MacroConfig(bindingsCount: 13, ")));
}

TEST_F(KeyboardReadTest, SingleReadsCheckTheProductCodeBeforeReadingAnything) {
    EXPECT_EQ(repository->readKeymap(1), keyboard->storedKeymap());
    EXPECT_EQ(repository->readDeviceConfig(1), keyboard->deviceConfig());

    bus->clearReceived();
    const model::KeyboardException failure = failureOf([&] { repository->readKeymap(2); });
    EXPECT_EQ(failure.kind(), KeyboardErrorType::notMatchedKeyboardModel);
    EXPECT_EQ(failure.detailText(), QStringLiteral("Model 2 is specified, but connect keyboard is 1."));
    EXPECT_EQ(requestHeads().size(), 2U) << "only the protocol version and the firmware were asked";
    expectKeyboardFree();
}

// A response that does not echo its request gives the command's default value and the error line.
struct RejectedCase {
    std::string name;
    vk::WrongEcho echo;
    std::function<void(const model::RuzedorConfig& read, const model::Keymap& stored)> check;
};

class RejectedResponseTest : public KeyboardReadTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedResponseTest, GivesTheDefaultValueAndTheParseErrorLine) {
    changeFaults([&](vk::Faults& faults) { faults.wrongEcho = GetParam().echo; });
    logging::ScopedLogCapture log;
    const model::RuzedorConfig read = repository->readConfigAll();
    GetParam().check(read, keyboard->storedKeymap());
    EXPECT_TRUE(
        log.contains(logging::Level::error, QStringLiteral("Failed to parse command: HidRawPacket(data: [")));
}

const std::vector<model::BehaviorRaw> placeholders(108, model::BehaviorRaw{});

INSTANTIATE_TEST_SUITE_P(
    Echoes, RejectedResponseTest,
    ::testing::Values(
        RejectedCase{"layerOffset",
                     {testing::command(0x20), vk::EchoField::offset},
                     [](const model::RuzedorConfig& read, const model::Keymap&) {
                         EXPECT_EQ(read.keymap.layerMap.at(0), placeholders);
                         EXPECT_EQ(read.keymap.layerMap.size(), 8U);
                     }},
        RejectedCase{
            "macroConfigIndex",
            {testing::command(0x30), vk::EchoField::index},
            [](const model::RuzedorConfig& read, const model::Keymap&) {
                EXPECT_EQ(read.keymap.macroMap.at(0), (model::MacroInfo{model::MacroConfig{0, 30, 15}, {}}));
            }},
        RejectedCase{"macroChunkCount",
                     {testing::command(0x32), vk::EchoField::count},
                     [](const model::RuzedorConfig& read, const model::Keymap& stored) {
                         const model::MacroInfo& macro = read.keymap.macroMap.at(0);
                         EXPECT_EQ(macro.config, stored.macroMap.at(0).config);
                         EXPECT_EQ(macro.bindings, std::vector<model::BehaviorRaw>(13, model::BehaviorRaw{}));
                     }},
        RejectedCase{"deviceConfigCommandId",
                     {testing::command(0x50), vk::EchoField::commandId},
                     [](const model::RuzedorConfig& read, const model::Keymap&) {
                         EXPECT_EQ(read.deviceConfig, (model::DeviceConfig{10000, 600000, true}));
                     }}),
    [](const auto& info) { return info.param.name; });

TEST_F(KeyboardReadTest, SpoiltCommandIdIsAlsoWarnedAbout) {
    changeFaults([](vk::Faults& faults) {
        faults.wrongEcho = vk::WrongEcho{testing::command(0x50), vk::EchoField::commandId};
    });
    logging::ScopedLogCapture log;
    repository->readConfigAll();
    EXPECT_TRUE(log.contains(logging::Level::warning, QStringLiteral("invalid command id")));
}

} // namespace
} // namespace ruzedor::link
