/*
 * Keeps a library failure's text both prefixed and bare, and detects texts that explain nothing.
 */
#include "keyboard_link/hid_exception.h"

namespace ruzedor::link {

// The base is built first, so the text is read before it is moved into message_.
HidException::HidException(QString message)
    : std::runtime_error(QStringLiteral("HID Exception: %1").arg(message).toStdString())
    , message_(std::move(message)) {}

QString HidException::toString() const {
    return QStringLiteral("HID Exception: ") + message_;
}

bool givesNoReason(const QString& libraryText) {
    // Trimming makes " success " count as no reason too.
    const QString text = libraryText.trimmed();
    return text.isEmpty() || text.compare(QLatin1String("Success"), Qt::CaseInsensitive) == 0;
}

} // namespace ruzedor::link
