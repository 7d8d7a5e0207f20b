// One keyboard command answered by the fuzz input, through the production transport (report
// reads in pieces, time-outs) and the command's own checks of the answer. Input layout:
//   byte 0  the command (modulo the command count)
//   byte 1  layer or macro index, byte 2 offset, byte 3 count (1 to 6) of the request
//   byte 4  how many bytes each read of the device delivers (1 to 64)
//   rest    the device's answer report; when it ends before 64 bytes, the read times out.
// A refused answer or a time-out is a KeyboardException; anything else escaping is a finding.
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_commands.h"
#include "keyboard_link/operation_progress.h"
#include "manual_clock.h"
#include "model/keyboard/keyboard_error.h"
#include "scripted_hid.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

using ruzedor::link::BehaviorPacket;
using ruzedor::link::KeyboardCommands;

struct Request {
    int index = 0;
    int offset = 0;
    int count = 1;
};

const BehaviorPacket twoBindings{{ruzedor::model::BehaviorRaw{1, 0, 0x04, 0}, ruzedor::model::BehaviorRaw{}}};

const std::array<std::function<void(KeyboardCommands&, const Request&)>, 16> commands{{
    [](KeyboardCommands& c, const Request&) { c.getProtocolVersion(); },
    [](KeyboardCommands& c, const Request&) { c.getFirmwareInfo(); },
    [](KeyboardCommands& c, const Request&) { c.getKeymapSpecInfo(); },
    [](KeyboardCommands& c, const Request&) { c.getKeyboardStatusInfo(); },
    [](KeyboardCommands& c, const Request&) { c.getKeymapSettingsStatus(); },
    [](KeyboardCommands& c, const Request&) { c.keymapSettingsSave(); },
    [](KeyboardCommands& c, const Request&) { c.keymapSettingsDelete(); },
    [](KeyboardCommands& c, const Request& r) { c.getLayer(r.index, r.offset, r.count); },
    [](KeyboardCommands& c, const Request& r) { c.setLayer(r.index, r.offset, twoBindings); },
    [](KeyboardCommands& c, const Request& r) { c.getMacroConfig(r.index); },
    [](KeyboardCommands& c, const Request& r) {
        c.setMacroConfig(r.index, ruzedor::model::MacroConfig{2, 20, 20});
    },
    [](KeyboardCommands& c, const Request& r) { c.getMacro(r.index, r.offset, r.count); },
    [](KeyboardCommands& c, const Request& r) { c.setMacro(r.index, r.offset, twoBindings); },
    [](KeyboardCommands& c, const Request&) { c.getDeviceConfig(); },
    [](KeyboardCommands& c, const Request&) {
        c.setDeviceConfig(ruzedor::model::DeviceConfig{10000, 600000, true});
    },
    [](KeyboardCommands& c, const Request&) { c.getSettingsStatus(); },
}};

constexpr std::size_t headerSize = 5;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, headerSize> header{};
    std::copy_n(data, std::min(size, headerSize), header.begin());
    const std::uint8_t* answer = data + std::min(size, headerSize);
    // One report: the transport asks for what is still missing of 64 bytes and no more.
    const std::size_t answerSize = std::min(size - std::min(size, headerSize), ruzedor::link::reportSize);
    const Request request{header[1], header[2], header[3] % BehaviorPacket::maxRecords + 1};
    const std::size_t piece = header[4] % ruzedor::link::reportSize + 1;

    ruzedor::link::testing::ScriptedHid hid;
    for (std::size_t at = 0; at < answerSize; at += piece) {
        const std::size_t length = std::min(piece, answerSize - at);
        hid.reads.push_back(
            {static_cast<int>(length), std::vector<std::uint8_t>(answer + at, answer + at + length)});
    }
    hid.reads.push_back({0, {}});

    try {
        ruzedor::link::HidKeyboardService service(hid.api(), std::make_shared<ruzedor::ManualClock>());
        ruzedor::link::KeyboardConnection connection = service.openConnection();
        ruzedor::link::OperationProgress progress;
        KeyboardCommands keyboard(service, connection, progress);
        commands[header[0] % commands.size()](keyboard, request);
    } catch (const ruzedor::model::KeyboardException&) {
    }
    return 0;
}
