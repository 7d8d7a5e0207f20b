/*
 * Carries out one poll and packs its outcome into an OnlineStatus. The identity check and both
 * reads go over a single connection. A KeyboardException from any of these steps ends the poll as
 * an offline status, while other exceptions pass through, which is how OnlineStatusMonitor tells
 * an unreachable keyboard from a poll that broke.
 */
#include "keyboard_link/online_status.h"

#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_check.h"
#include "keyboard_link/keyboard_commands.h"
#include "keyboard_link/operation_progress.h"

#include <utility>

namespace ruzedor::link {

OnlineStatus OnlineStatus::online(model::FirmwareInfo firmwareInfo, KeyboardStatusInfo keyboardStatusInfo) {
    return OnlineStatus{true, firmwareInfo, keyboardStatusInfo, std::nullopt};
}

OnlineStatus OnlineStatus::offline(model::KeyboardException error) {
    return OnlineStatus{false, model::FirmwareInfo{}, KeyboardStatusInfo{}, std::move(error)};
}

QString OnlineStatus::toString() const {
    return QStringLiteral("OnlineStatus(isOnline: %1, firmwareInfo: %2, keyboardStatusInfo: %3, error: %4)")
        .arg(isOnline ? QStringLiteral("true") : QStringLiteral("false"), firmwareInfo.toString(),
             keyboardStatusInfo.toString(), error ? error->toString() : QStringLiteral("null"));
}

OnlineStatus pollOnlineStatus(HidKeyboardService& service) {
    try {
        KeyboardConnection connection = service.openConnection();
        // Without a callback and with nothing planned, the commands of a poll are reported to
        // nobody and done stays at 0.
        OperationProgress progress;
        KeyboardCommands commands(service, connection, progress);
        // Comes before the reads, so a keyboard that fails the check is never reported as online.
        checkKeyboard(commands, std::nullopt);
        model::FirmwareInfo firmwareInfo = commands.getFirmwareInfo();
        const KeyboardStatusInfo statusInfo = commands.getKeyboardStatusInfo();
        service.closeConnection(connection);
        return OnlineStatus::online(firmwareInfo, statusInfo);
    } catch (const model::KeyboardException& failure) {
        // The connection is already closed here: it did not outlive the try block.
        return OnlineStatus::offline(failure);
    }
}

} // namespace ruzedor::link
