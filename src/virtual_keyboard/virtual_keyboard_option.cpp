/*
 * Defines the command-line option that selects the virtual keyboard's state file, and supplies a
 * default file where the option stands without a value.
 */
#include "virtual_keyboard/virtual_keyboard_option.h"

namespace ruzedor::vk {

namespace {

const QString optionName = QStringLiteral("virtual-keyboard");

} // namespace

QCommandLineOption virtualKeyboardOption(const QString& description) {
    return QCommandLineOption(optionName, description, QStringLiteral("STATE_FILE"));
}

QStringList withDefaultStateFile(const QStringList& arguments, const QString& defaultStateFile) {
    const QString bare = QStringLiteral("--") + optionName;
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        result << arguments[i];
        // Everything after "--" is a plain argument.
        if (arguments[i] == QStringLiteral("--")) {
            result << arguments.mid(i + 1);
            break;
        }
        // A next argument starting with a dash counts as another option, so a file with such a
        // name needs the "=" form, which never equals `bare`.
        const bool valueFollows = i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-'));
        if (i > 0 && arguments[i] == bare && !valueFollows)
            result << defaultStateFile;
    }
    return result;
}

} // namespace ruzedor::vk
