/*
 * Formats a keymap text mistake as one line, once for what() and again in text().
 */
#include "model/keymap_text/keymap_text_error.h"

#include <utility>

namespace ruzedor::model {

// The base is initialised first, so it reads fileName and message before the members move them
// away.
KeymapTextError::KeymapTextError(QString fileName, int line, int column, QString message)
    : std::runtime_error(
          QStringLiteral("%1:%2:%3: %4").arg(fileName).arg(line).arg(column).arg(message).toStdString())
    , fileName_(std::move(fileName))
    , line_(line)
    , column_(column)
    , message_(std::move(message)) {}

QString KeymapTextError::text() const {
    return QStringLiteral("%1:%2:%3: %4").arg(fileName_).arg(line_).arg(column_).arg(message_);
}

} // namespace ruzedor::model
