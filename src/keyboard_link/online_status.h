#pragma once

#include "keyboard_link/protocol_records.h"
#include "model/keyboard/firmware_info.h"
#include "model/keyboard/keyboard_error.h"

#include <optional>
#include <QMetaType>
#include <QString>

namespace ruzedor::link {

class HidKeyboardService;

// What one poll of the keyboard found: online with its firmware versions and battery levels, or
// offline with the reason and placeholder values.
struct OnlineStatus {
    bool isOnline = false;
    model::FirmwareInfo firmwareInfo;
    KeyboardStatusInfo keyboardStatusInfo;
    std::optional<model::KeyboardException> error;

    static OnlineStatus online(model::FirmwareInfo firmwareInfo, KeyboardStatusInfo keyboardStatusInfo);
    static OnlineStatus offline(model::KeyboardException error);

    // "OnlineStatus(isOnline: true, firmwareInfo: FirmwareInfo(...), keyboardStatusInfo:
    // KeyboardStatusInfo(...), error: null)"
    QString toString() const;
};

// One poll: open for reading, identity check, firmware information and status, close. A
// model::KeyboardException becomes an offline status; any other failure is thrown.
OnlineStatus pollOnlineStatus(HidKeyboardService& service);

} // namespace ruzedor::link

Q_DECLARE_METATYPE(ruzedor::link::OnlineStatus)
