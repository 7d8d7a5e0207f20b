#pragma once

#include "keyboard_link/hid_device.h"
#include "model/keyboard/firmware_info.h"
#include "model/keyboard/keyboard_error.h"

#include <optional>
#include <QMetaType>
#include <QString>
#include <vector>

namespace ruzedor::link {

class HidKeyboardService;

// One connected keyboard and what its identity check found: its firmware, or why it could not
// be checked (busy with another program, an unsupported firmware, unplugged meanwhile).
struct ConnectedKeyboard {
    HidDevice device;
    std::optional<model::FirmwareInfo> firmware;
    std::optional<model::KeyboardException> error;

    // The model's name ("ZORADAV_ID"), the product code for a model the tool does not know, or
    // empty when the check failed.
    QString modelText() const;
};

// Every supported keyboard that is connected now, each opened in turn for the identity check, in
// the library's order. Blocking keyboard traffic: off the UI thread.
std::vector<ConnectedKeyboard> identifyConnectedKeyboards(HidKeyboardService& service);

// The device paths of the supported keyboards connected now; no keyboard traffic.
std::vector<QString> connectedKeyboardPaths(const HidKeyboardService& service);

} // namespace ruzedor::link

Q_DECLARE_METATYPE(ruzedor::link::ConnectedKeyboard)
