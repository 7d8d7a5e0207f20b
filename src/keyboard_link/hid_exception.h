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

} // namespace ruzedor::link
