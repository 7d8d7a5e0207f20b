#pragma once

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

namespace ruzedor::vk {

// "--virtual-keyboard STATE_FILE" (or "--virtual-keyboard=STATE_FILE"): work with the virtual
// keyboard kept in STATE_FILE instead of the USB keyboard. The application and ruzedor-cli both
// read it with this definition through QCommandLineParser, so they read it alike.
QCommandLineOption virtualKeyboardOption(const QString& description = {});

// The application lets the file be left out: "--virtual-keyboard" as the last argument or before
// another option comes back followed by `defaultStateFile`. `arguments` starts with the program
// name, as QCommandLineParser expects.
QStringList withDefaultStateFile(const QStringList& arguments, const QString& defaultStateFile);

} // namespace ruzedor::vk
