#pragma once

#include <exception>
#include <optional>
#include <QString>
#include <string>

namespace ruzedor::model {

// The error kinds the user is told about. The position is the kind's index and never changes;
// new kinds are only ever appended.
enum class KeyboardErrorType {
    hidException,
    timeout,
    deviceNotFound,
    deviceBusy,
    multipleDevices,
    deviceOpenError,
    fileOperaronCancelled,
    jsonParseError,
    fileVersionError,
    keymapError,
    deviceConfigError,
    protocolVersionError,
    notMatchedKeyboardModel,
    unknownKeyboardModel,
    unknownKeyboardSpec,
    fatal,
    storageError,
    rejectedResponse,
    deviceNotFoundForWrite,
    backupFailed,
    fileAccessError,
    // A write stopped after its first command: the keyboard may hold part of what was written.
    writeInterrupted,
};

inline constexpr int keyboardErrorTypeCount = 22;

// "KeyboardErrorType.deviceBusy"
QString keyboardErrorTypePrintedName(KeyboardErrorType kind);
// The kind's message in the current user-interface language.
QString keyboardErrorMessage(KeyboardErrorType kind);

// A failure the user is told about: a kind and an optional detail text.
class KeyboardException : public std::exception {
public:
    explicit KeyboardException(KeyboardErrorType kind, std::optional<QString> detail = std::nullopt);

    KeyboardErrorType kind() const { return kind_; }
    const std::optional<QString>& detail() const { return detail_; }
    // The detail, or an empty text when there is none.
    QString detailText() const { return detail_.value_or(QString()); }

    // The kind's message in the current language immediately followed by the detail (no separator).
    QString toString() const;
    const char* what() const noexcept override { return what_.c_str(); }

private:
    KeyboardErrorType kind_;
    std::optional<QString> detail_;
    std::string what_;
};

} // namespace ruzedor::model
