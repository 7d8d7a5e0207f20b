#include "model/keyboard/keyboard_error.h"

#include "base/app_locale.h"

#include <array>

namespace ruzedor::model {

namespace {

struct KindInfo {
    const char* name;
    const char* textId;
};

// In the enumeration's order; the position is the kind's index.
constexpr std::array<KindInfo, keyboardErrorTypeCount> kinds{{
    //% "An HID error occurred."
    {"hidException", QT_TRID_NOOP("core.error.hidException")},
    //% "A time-out occurred while communicating with the keyboard."
    {"timeout", QT_TRID_NOOP("core.error.timeout")},
    //% "Failed to read the keyboard.\nPlease connect the USB cable to the left unit."
    {"deviceNotFound", QT_TRID_NOOP("core.error.deviceNotFound")},
    //% "The keyboard is busy."
    {"deviceBusy", QT_TRID_NOOP("core.error.deviceBusy")},
    //% "Multiple keyboards were found.\nPlease connect only the keyboard to be configured."
    {"multipleDevices", QT_TRID_NOOP("core.error.multipleDevices")},
    //% "Failed to connect to the keyboard."
    {"deviceOpenError", QT_TRID_NOOP("core.error.deviceOpenError")},
    //% "The file operation was canceled."
    {"fileOperaronCancelled", QT_TRID_NOOP("core.error.fileOperaronCancelled")},
    //% "Unsupported JSON format."
    {"jsonParseError", QT_TRID_NOOP("core.error.jsonParseError")},
    //% "Unsupported file version.\nPlease update the tool to the latest version."
    {"fileVersionError", QT_TRID_NOOP("core.error.fileVersionError")},
    //% "Unsupported keymap configuration."
    {"keymapError", QT_TRID_NOOP("core.error.keymapError")},
    //% "Unsupported device configuration."
    {"deviceConfigError", QT_TRID_NOOP("core.error.deviceConfigError")},
    //% "Communication with the keyboard is not possible.\nPlease update the tool to the latest version."
    {"protocolVersionError", QT_TRID_NOOP("core.error.protocolVersionError")},
    //% "The keyboard being edited is a different model.\nPlease connect the target keyboard."
    {"notMatchedKeyboardModel", QT_TRID_NOOP("core.error.notMatchedKeyboardModel")},
    //% "Unsupported keyboard model.\nPlease update the tool to the latest version."
    {"unknownKeyboardModel", QT_TRID_NOOP("core.error.unknownKeyboardModel")},
    //% "Unsupported keyboard specification.\nPlease update the tool to the latest version."
    {"unknownKeyboardSpec", QT_TRID_NOOP("core.error.unknownKeyboardSpec")},
    //% "A fatal error occurred."
    {"fatal", QT_TRID_NOOP("core.error.fatal")},
    //% "The keyboard failed to store the settings."
    {"storageError", QT_TRID_NOOP("core.error.storageError")},
    //% "The keyboard's answer did not match the request."
    {"rejectedResponse", QT_TRID_NOOP("core.error.rejectedResponse")},
    //% "Failed to write to the keyboard.\nPlease connect the USB cable to the left unit."
    {"deviceNotFoundForWrite", QT_TRID_NOOP("core.error.deviceNotFoundForWrite")},
    //% "The backup of the keyboard's configuration could not be made, so nothing was written."
    {"backupFailed", QT_TRID_NOOP("core.error.backupFailed")},
    //% "The file could not be read or written."
    {"fileAccessError", QT_TRID_NOOP("core.error.fileAccessError")},
    //% "The write to the keyboard was cut off: the keyboard may now hold a half-written configuration."
    {"writeInterrupted", QT_TRID_NOOP("core.error.writeInterrupted")},
}};

const KindInfo& info(KeyboardErrorType kind) {
    return kinds.at(static_cast<std::size_t>(kind));
}

} // namespace

QString keyboardErrorTypePrintedName(KeyboardErrorType kind) {
    return QStringLiteral("KeyboardErrorType.") + QLatin1String(info(kind).name);
}

QString keyboardErrorMessage(KeyboardErrorType kind) {
    return qtTrId(info(kind).textId);
}

KeyboardException::KeyboardException(KeyboardErrorType kind, std::optional<QString> detail)
    : kind_(kind)
    , detail_(std::move(detail))
    // what() must not depend on the user's language: it ends up in logs and crash reports.
    , what_((i18n::textIn(i18n::AppLocale::en, info(kind).textId) + detailText()).toStdString()) {}

QString KeyboardException::toString() const {
    return keyboardErrorMessage(kind_) + detailText();
}

} // namespace ruzedor::model
