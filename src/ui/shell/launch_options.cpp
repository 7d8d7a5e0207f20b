#include "ui/shell/launch_options.h"

namespace ruzedor::ui {

LaunchOptions parseLaunchOptions(const QStringList& arguments, const QString& defaultStateFile) {
    LaunchOptions options;
    bool virtualKeyboard = false;
    QStringList positional;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--virtual-keyboard")) {
            virtualKeyboard = true;
        } else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            options.helpRequested = true;
        } else if (argument == QStringLiteral("--version")) {
            options.versionRequested = true;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            options.error = QStringLiteral("Unknown option: ") + argument;
            return options;
        } else {
            positional.append(argument);
        }
    }
    if (positional.size() > 1 || (!positional.isEmpty() && !virtualKeyboard)) {
        options.error = QStringLiteral("Unexpected argument: ") + positional.constLast();
        return options;
    }
    if (virtualKeyboard) {
        options.virtualKeyboardStateFile = positional.isEmpty() ? defaultStateFile : positional.constFirst();
    }
    return options;
}

QString launchUsage() {
    return QStringLiteral(
        "Usage: ruzedor-tool [--virtual-keyboard [STATE_FILE]] [--version]\n"
        "  --virtual-keyboard [STATE_FILE]  work with a simulated keyboard whose flash is kept\n"
        "                                   in STATE_FILE (default: in the per-user data folder)\n"
        "  --version                        show the version and stop\n");
}

} // namespace ruzedor::ui
