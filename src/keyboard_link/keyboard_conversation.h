#pragma once

#include "base/clock.h"
#include "base/log.h"
#include "keyboard_link/device_discovery.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_check.h"
#include "keyboard_link/keyboard_commands.h"
#include "keyboard_link/operation_progress.h"

#include <optional>
#include <type_traits>

namespace ruzedor::link {

// How one operation talks to the keyboard.
struct Conversation {
    OpenPurpose purpose = OpenPurpose::read;
    std::optional<int> expectedProductCode;
};

// The frame every keyboard operation runs in: open (locking the keyboard), identity check, the
// operation's own steps, close, and the elapsed-time line. The connection closes on every path;
// a failure passes on unchanged. Every command is counted in `counted` (when given), whose plan is
// the caller's.
template <typename Steps>
auto converse(HidKeyboardService& service, const Conversation& how, OperationProgress* counted,
              Steps&& steps) {
    Clock& clock = service.clock();
    OperationProgress uncounted;
    OperationProgress& progress = counted != nullptr ? *counted : uncounted;
    // Reads time the open as well; writes and resets only their traffic.
    auto start = clock.now();
    KeyboardConnection connection =
        how.purpose == OpenPurpose::read ? service.openConnection() : service.openConnectionForWrite();
    if (how.purpose == OpenPurpose::write) {
        start = clock.now();
    }
    KeyboardCommands commands(service, connection, progress);
    checkKeyboard(commands, how.expectedProductCode);
    const auto finish = [&] {
        service.closeConnection(connection);
        logging::info(QStringLiteral("Finished, %1 ms elapsed.").arg(elapsedMilliseconds(clock, start)));
    };
    if constexpr (std::is_void_v<std::invoke_result_t<Steps&, KeyboardCommands&>>) {
        steps(commands);
        finish();
    } else {
        auto result = steps(commands);
        finish();
        return result;
    }
}

} // namespace ruzedor::link
