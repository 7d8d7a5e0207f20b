#pragma once

#include <QString>
#include <stdexcept>

namespace ruzedor::link {

// A failure reported by the HID library, carrying the library's own text.
class HidException : public std::runtime_error {
public:
    explicit HidException(QString message);

    const QString& message() const { return message_; }
    // "HID Exception: " + the library's text
    QString toString() const;

private:
    QString message_;
};

// Whether the HID library's text for a failure says nothing about it: hidapi answers "Success"
// (errno 0) or an empty text when the system gave no reason, which must never reach the user as
// the reason a failure happened.
bool givesNoReason(const QString& libraryText);

} // namespace ruzedor::link
