/*
 * Turns the argument list into launch options, and supplies the usage text, without printing or
 * ending the process. The arguments pass through the default state file step before the parser
 * sees them. A parse error or a stray positional argument returns early with just the error text
 * set, so the flags keep their defaults.
 */
#include "ui/shell/launch_options.h"

#include "virtual_keyboard/virtual_keyboard_option.h"

#include <QCommandLineParser>

namespace ruzedor::ui {

LaunchOptions parseLaunchOptions(const QStringList& arguments, const QString& defaultStateFile) {
    QCommandLineParser parser;
    const QCommandLineOption virtualKeyboard = vk::virtualKeyboardOption();
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({virtualKeyboard, help, version});

    LaunchOptions options;
    // parse() reports a bad option through errorText(), where process() would print it and exit.
    // It takes the first entry as the program name.
    if (!parser.parse(vk::withDefaultStateFile(arguments, defaultStateFile))) {
        options.error = parser.errorText();
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.error = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().constFirst();
        return options;
    }
    options.helpRequested = parser.isSet(help);
    options.versionRequested = parser.isSet(version);
    if (parser.isSet(virtualKeyboard))
        options.virtualKeyboardStateFile = parser.value(virtualKeyboard);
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
