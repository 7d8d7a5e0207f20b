#pragma once

#include <optional>
#include <QString>
#include <QStringList>

namespace ruzedor::ui {

// What the command line asks of the desktop application.
struct LaunchOptions {
    // Run against the virtual keyboard kept in this state file instead of the USB keyboard.
    std::optional<QString> virtualKeyboardStateFile;
    // Set when the command line cannot be understood; the application prints it and stops.
    QString error;
    bool helpRequested = false;
    bool versionRequested = false;
};

// `arguments` starts with the program name. "--virtual-keyboard [STATE_FILE]" without a file
// uses `defaultStateFile`.
LaunchOptions parseLaunchOptions(const QStringList& arguments, const QString& defaultStateFile);

QString launchUsage();

} // namespace ruzedor::ui
