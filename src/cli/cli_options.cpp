/*
 * Turns the argument list into one CliOptions value and holds the help text. parseArguments()
 * walks the list once, splitting off inline values, converting those with a fixed form and
 * collecting the plain arguments, of which the first names the command. The checks that tie an
 * option to certain commands wait until the walk is over, because an option may stand before the
 * command. applyOperands() then checks the remaining plain arguments and stores them where the
 * command looks for them. A problem at any stage leaves as a UsageError, so the caller gets either
 * complete options or none.
 */
#include "cli/cli_options.h"

#include "picture/cheat_sheet_export.h"

#include <utility>

namespace ruzedor::cli {

namespace {

// Splits "--name=value" into its two parts; plain arguments come back without a value.
std::pair<QString, std::optional<QString>> splitOption(const QString& argument) {
    const auto equals = argument.indexOf(QLatin1Char('='));
    // Only arguments with two leading dashes are split, so a plain file name such as a=b.json
    // stays whole.
    if (!argument.startsWith(QStringLiteral("--")) || equals < 0)
        return {argument, std::nullopt};
    // The first equals sign divides, so "--file=a=b.json" gives "--file" and "a=b.json". "--file="
    // gives an empty value, which still counts as given.
    return {argument.left(equals), argument.mid(equals + 1)};
}

// A cursor over the arguments that moves forward only. The parsing loop and valueOf() share its
// position, so a value taken for an option is not seen again as an argument of its own.
class ArgumentReader {
public:
    explicit ArgumentReader(const QStringList& arguments)
        : arguments_(arguments) {}

    bool atEnd() const { return next_ >= arguments_.size(); }
    QString take() { return arguments_.at(next_++); }
    // An inline value wins and leaves the cursor where it is; otherwise the next argument is
    // consumed. For "--layer 2" the loop takes "--layer" and this takes "2". The next argument is
    // taken whatever it looks like, even with a leading dash.
    QString valueOf(const QString& option, const std::optional<QString>& inlineValue) {
        if (inlineValue)
            return *inlineValue;
        if (atEnd())
            throw UsageError(QStringLiteral("%1 needs a value.").arg(option));
        return take();
    }

private:
    // A reference, not a copy: the list has to outlive the reader.
    const QStringList& arguments_;
    qsizetype next_ = 0;
};

i18n::AppLocale localeOption(const QString& value) {
    if (value == QStringLiteral("en"))
        return i18n::AppLocale::en;
    if (value == QStringLiteral("ja"))
        return i18n::AppLocale::ja;
    throw UsageError(QStringLiteral("--lang takes en or ja, not \"%1\".").arg(value));
}

// Text that is not a whole number, is negative or does not fit an int is refused. Whether the
// configuration has such a layer is not known here, so there is no upper limit.
int layerOption(const QString& value) {
    bool ok = false;
    const int layer = value.toInt(&ok);
    if (!ok || layer < 0)
        throw UsageError(QStringLiteral("--layer takes a layer number from 0, not \"%1\".").arg(value));
    return layer;
}

// Names match exactly, including case: "Status" is unknown. CliCommand::version has no entry
// because only the --version option selects it.
CliCommand commandNamed(const QString& name) {
    static const std::pair<const char*, CliCommand> commands[] = {
        {"status", CliCommand::status},   {"download", CliCommand::download},
        {"upload", CliCommand::upload},   {"reset", CliCommand::reset},
        {"show", CliCommand::show},       {"help", CliCommand::help},
        {"backups", CliCommand::backups}, {"restore", CliCommand::restore},
        {"diff", CliCommand::diff},       {"export", CliCommand::exportLayers},
        {"list", CliCommand::list},
    };
    for (const auto& [text, command] : commands) {
        if (name == QLatin1String(text))
            return command;
    }
    throw UsageError(QStringLiteral("Unknown command \"%1\".").arg(name));
}

// Reached after applyOperands() has made sure there is exactly one operand, so the name is the
// whole target and "keymap device" never gets this far.
ResetTarget resetTargetNamed(const QString& name) {
    if (name == QStringLiteral("keymap"))
        return ResetTarget::keymap;
    if (name == QStringLiteral("device"))
        return ResetTarget::device;
    if (name == QStringLiteral("all"))
        return ResetTarget::all;
    throw UsageError(QStringLiteral("reset takes keymap, device or all, not \"%1\".").arg(name));
}

// Checks the plain arguments against the command and stores them.
void applyOperands(CliOptions& options, const QStringList& operands) {
    // The count must match exactly, so surplus operands are refused as well as missing ones. Each
    // case calls this before it reads operands.front(), which must not be called on an empty list.
    const auto expect = [&](qsizetype count, const char* form) {
        if (operands.size() != count)
            throw UsageError(QStringLiteral("Usage: ruzedor-cli [options] %1").arg(QLatin1String(form)));
    };
    switch (options.command) {
    case CliCommand::download:
        expect(1, "download FILE");
        options.file = operands.front();
        break;
    case CliCommand::upload:
        expect(1, "upload FILE");
        options.file = operands.front();
        break;
    case CliCommand::reset:
        expect(1, "reset keymap|device|all");
        options.resetTarget = resetTargetNamed(operands.front());
        break;
    case CliCommand::status:
        expect(0, "status");
        break;
    case CliCommand::show:
        expect(0, "show [--file FILE] [--layer N]");
        break;
    case CliCommand::backups:
        expect(0, "backups");
        break;
    case CliCommand::list:
        expect(0, "list");
        break;
    case CliCommand::restore:
        expect(1, "restore N|FILE");
        break;
    case CliCommand::diff:
        // Only the number of sides is checked here; whether each one can be loaded shows when the
        // command runs.
        expect(2, "diff A B  (each a configuration file or the word keyboard)");
        break;
    case CliCommand::exportLayers:
        expect(1, "export [--file FILE] [--layer N] OUT.pdf|OUT.svg|OUT.png");
        // Checked before the keyboard is read, so a wrong name costs nothing and writes nothing.
        if (!picture::cheatSheetFormatOf(operands.front()))
            throw UsageError(
                QStringLiteral("export writes .pdf, .svg or .png files, not \"%1\".").arg(operands.front()));
        break;
    // Operands are neither checked nor kept here, so "help upload" is accepted and gives the
    // general help.
    case CliCommand::help:
    case CliCommand::version:
        break;
    }
    // These three commands read their operands as written. The others have theirs in file or
    // resetTarget by now, or take none.
    if (options.command == CliCommand::restore || options.command == CliCommand::diff ||
        options.command == CliCommand::exportLayers)
        options.operands = operands;
}

} // namespace

CliOptions parseArguments(const QStringList& arguments) {
    CliOptions options;
    // Stays empty until the first plain argument, which is how the loop tells the command name
    // from its operands.
    std::optional<CliCommand> command;
    QStringList operands;
    // Held apart from options.file, which download and upload fill from their operand. It is
    // copied over only after the command is known to accept --file.
    std::optional<QString> showFile;
    // Help and version are only noted during the loop, so their position does not matter and help
    // wins when both are given. Errors found in the loop still come first: "--help --bogus" is a
    // usage error.
    bool helpAsked = false;
    bool versionAsked = false;
    ArgumentReader reader(arguments);
    while (!reader.atEnd()) {
        const auto [name, inlineValue] = splitOption(reader.take());
        if (name == QStringLiteral("--help") || name == QStringLiteral("-h")) {
            helpAsked = true;
        } else if (name == QStringLiteral("--version")) {
            versionAsked = true;
        } else if (name == QStringLiteral("--json")) {
            options.json = true;
        } else if (name == QStringLiteral("--no-backup")) {
            options.noBackup = true;
        } else if (name == QStringLiteral("--verbose") || name == QStringLiteral("-v")) {
            options.verbose = true;
        } else if (name == QStringLiteral("--virtual-keyboard")) {
            options.virtualKeyboardFile = reader.valueOf(name, inlineValue);
        } else if (name == QStringLiteral("--device")) {
            options.device = reader.valueOf(name, inlineValue);
        } else if (name == QStringLiteral("--lang")) {
            options.locale = localeOption(reader.valueOf(name, inlineValue));
        } else if (name == QStringLiteral("--file")) {
            showFile = reader.valueOf(name, inlineValue);
        } else if (name == QStringLiteral("--layer")) {
            options.layer = layerOption(reader.valueOf(name, inlineValue));
        } else if (name.startsWith(QLatin1Char('-')) && name.size() > 1) {
            // A single "-" is let through as a plain argument because of the size test. This
            // branch has to follow the known options, or it would refuse them too.
            throw UsageError(QStringLiteral("Unknown option \"%1\".").arg(name));
        } else if (!command) {
            // An unknown command is thrown here, at its place in the line, before any later
            // argument is looked at.
            command = commandNamed(name);
        } else {
            operands << name;
        }
    }
    // Returns before the command is required, so --help works alone and also beside a command
    // whose operands are missing or wrong.
    if (helpAsked) {
        options.command = CliCommand::help;
        return options;
    }
    if (versionAsked) {
        options.command = CliCommand::version;
        return options;
    }
    if (!command)
        throw UsageError(QStringLiteral("No command given. See ruzedor-cli --help."));
    options.command = *command;
    // The command is known from here on, so each option can be held against it. A layer of 0
    // counts as given, since the test is on the optional and not on the number.
    if ((showFile || options.layer) && options.command != CliCommand::show &&
        options.command != CliCommand::exportLayers)
        throw UsageError(QStringLiteral("--file and --layer belong to the show and export commands."));
    if (options.json && options.command != CliCommand::status && options.command != CliCommand::show)
        throw UsageError(QStringLiteral("--json belongs to the status and show commands."));
    // The commands that change the keyboard, and so the ones for which skipping the backup means
    // something.
    const bool writes = options.command == CliCommand::upload || options.command == CliCommand::reset ||
                        options.command == CliCommand::restore;
    if (options.noBackup && !writes)
        throw UsageError(QStringLiteral("--no-backup belongs to the upload, reset and restore commands."));
    // list shows every keyboard and backups reads only files: neither talks to one keyboard.
    if (options.device && (options.command == CliCommand::list || options.command == CliCommand::backups))
        throw UsageError(QStringLiteral("--device belongs to the commands that talk to a keyboard."));
    // Comes after the option checks, so a line with both a misplaced option and wrong operands
    // reports the option.
    applyOperands(options, operands);
    // Cannot replace the path of a download or upload: with --file given, any command but show and
    // export has been refused above.
    if (showFile)
        options.file = showFile;
    return options;
}

// Fixed text, not built from the command table or the parsing loop. A new command or option has to
// be added here by hand, along with its entry in commandNamed() and its case in applyOperands().
QString helpText() {
    return QStringLiteral(
        "Usage: ruzedor-cli [--virtual-keyboard STATE_FILE] [--device PATH|SERIAL] [--lang en|ja]\n"
        "                   [--verbose] COMMAND\n"
        "\n"
        "Reads, writes, backs up and resets the configuration of a Ruzedor keyboard connected by USB.\n"
        "\n"
        "Commands:\n"
        "  status [--json]        Show whether the keyboard answers, the firmware version and battery\n"
        "                         level of both units, and warnings about the right unit.\n"
        "  download FILE          Read the whole configuration from the keyboard and save it as a\n"
        "                         configuration file.\n"
        "  upload FILE            Open a configuration file (repaired as the application opens files)\n"
        "                         and write it whole to the keyboard, which stores it; the keyboard is\n"
        "                         then read back and must hold what was written.\n"
        "  reset keymap|device|all\n"
        "                         Reset the keymap, the device settings or both to factory defaults.\n"
        "  show [--file FILE] [--layer N] [--json]\n"
        "                         Print the layers (or layer N) as key grids in the keyboard's layout,\n"
        "                         read from the keyboard or from a configuration file.\n"
        "  export [--file FILE] [--layer N] OUT.pdf|OUT.svg|OUT.png\n"
        "                         Write the layers (or layer N) as a cheat sheet, read from the\n"
        "                         keyboard or from a configuration file: each layer's keyboard picture\n"
        "                         as the application draws it, with the legends of its keyboard\n"
        "                         settings, and the contents of the macros its keys run. A PDF has one\n"
        "                         page per layer; an SVG or PNG shows the layers one below the other.\n"
        "  backups                List the backups saved before each upload and reset, newest first,\n"
        "                         numbered for restore.\n"
        "  restore N|FILE         Upload backup number N of the list (or a backup file) to the keyboard.\n"
        "  diff A B               Print what differs between two configurations, each a configuration\n"
        "                         file or the word keyboard: keys per layer, macro steps and device\n"
        "                         settings. Exit status 0 when equal, 1 when different, 2 on errors.\n"
        "  list                   List the connected keyboards, one a line: device path, serial number\n"
        "                         (empty when the keyboard reports none), model and the firmware\n"
        "                         versions of the left and right unit, separated by tabs.\n"
        "  help                   Show this text.\n"
        "\n"
        "Options:\n"
        "  --virtual-keyboard STATE_FILE\n"
        "                         Talk to a virtual keyboard kept in STATE_FILE instead of USB; the\n"
        "                         file is created with factory values when missing.\n"
        "  --device PATH|SERIAL   Talk to the keyboard of that device path or serial number (as list\n"
        "                         prints them, matched exactly); needed when several keyboards are\n"
        "                         connected.\n"
        "  --lang en|ja           Language of messages (default: the system's language).\n"
        "  --no-backup            upload, reset, restore: write without first saving what the\n"
        "                         keyboard holds to the backup history.\n"
        "  --verbose, -v          Log what happens to standard error.\n"
        "  --json                 status and show: print one JSON object instead of text (its keys\n"
        "                         are described in the ruzedor-cli(1) man page).\n"
        "  --help, -h             Show this text.\n"
        "  --version              Show the version.\n"
        "\n"
        "Before every upload, reset and restore, what the keyboard holds is saved to the backup\n"
        "history in the per-user data folder (the newest 50 per keyboard are kept); when that fails,\n"
        "nothing is written.\n"
        "\n"
        "Exit status: 0 on success, 1 when the keyboard, a file or a verification fails, 2 for a\n"
        "wrong command line. Errors go to standard error; a progress line is shown there while the\n"
        "keyboard is read or written, when standard error is a terminal.\n");
}

} // namespace ruzedor::cli
