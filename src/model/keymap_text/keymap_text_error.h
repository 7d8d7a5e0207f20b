#pragma once

#include <QString>
#include <stdexcept>

namespace ruzedor::model {

// A mistake in a keymap text, at the place a person has to look: "FILE:LINE:COLUMN: what is
// wrong", lines and columns counted from 1, the message in the current language naming the
// expected forms.
class KeymapTextError : public std::runtime_error {
public:
    KeymapTextError(QString fileName, int line, int column, QString message);

    const QString& fileName() const { return fileName_; }
    int line() const { return line_; }
    int column() const { return column_; }
    const QString& message() const { return message_; }
    // "keys.keymap:12:9: unknown key name 'ESCAPE'; did you mean ESC?"
    QString text() const;

private:
    QString fileName_;
    int line_;
    int column_;
    QString message_;
};

// A mistake found inside one line before the line's place is known; the parser adds it.
struct KeymapLineError {
    int column = 1;
    QString message;
};

} // namespace ruzedor::model
