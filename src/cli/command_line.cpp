/*
 * Reads a command line with QCommandLineParser and settles which CliCommand runs and with what
 * options. allCommands() is the one list behind the name lookup, the order of the help text and
 * the wording of errors about misplaced options. parseArguments() first lets Qt split the line,
 * then converts the values, finds the command and asks it, through takes(), takesDevice() and
 * checkOperands(), whether the rest suits it. The command is only chosen here; the caller runs it
 * through the pointer in CliOptions. Whatever does not fit is thrown as a UsageError.
 */
#include "cli/command_line.h"

#include "cli/cli_app.h"
#include "cli/cli_command.h"
#include "cli/commands/commands.h"
#include "model/keys/host_layout_tables.h"
#include "virtual_keyboard/virtual_keyboard_option.h"

#include <QCommandLineParser>

namespace ruzedor::cli {

namespace {

// Serves both the help command and the --help option. Operands are ignored, so "help upload"
// prints the whole text. Because it talks to no keyboard, the inherited takesDevice() makes "help
// --device X" a usage error.
class HelpCommand : public CliCommand {
public:
    QString name() const override { return QStringLiteral("help"); }
    QString help() const override { return QStringLiteral("  help                   Show this text.\n"); }
    bool talksToOneKeyboard() const override { return false; }
    void checkOperands(const QStringList&) const override {}

    int execute(CliApp& cli, const CliOptions&) const override {
        cli.out() << helpText();
        cli.out().flush();
        return exitSuccess;
    }
};

// Lives for the whole run, so the pointers to it in allCommands() and in the returned options stay
// valid.
const HelpCommand helpCommand;

// "en|ja|de|…": the tags of every language there is a translation file for.
QString languageTags() {
    // Used for the value name of --lang, its error message and the help text, so a new translation
    // shows up in all three.
    QStringList tags;
    for (const i18n::AppLocale locale : i18n::availableLocales())
        tags << locale.tag();
    return tags.join(QLatin1Char('|'));
}

i18n::AppLocale localeOption(const QString& value) {
    if (const auto locale = i18n::AppLocale::fromFileTag(value))
        return *locale;
    throw UsageError(QStringLiteral("--lang takes one of %1, not \"%2\".").arg(languageTags(), value));
}

QString layoutOption(const QString& value) {
    const auto layout = model::hostLayoutFromName(value);
    // A name can be well formed and still not be available, so both are tested. The first test
    // also guards the dereference in the second.
    if (!layout || !model::hostLayoutIsAvailable(*layout))
        throw UsageError(
            QStringLiteral("Unknown keyboard layout \"%1\". Run ruzedor-cli layouts to list the names.")
                .arg(value));
    // Hands on the name as the layout itself gives it, not the text that was typed.
    return layout->name();
}

int layerOption(const QString& value) {
    bool ok = false;
    const int layer = value.toInt(&ok);
    // Refuses text, negative numbers and numbers too large for an int. The highest layer depends
    // on the configuration, so it is not checked here.
    if (!ok || layer < 0)
        throw UsageError(QStringLiteral("--layer takes a layer number from 0, not \"%1\".").arg(value));
    return layer;
}

// "the show and export commands" (or "the export command"): the commands that take `option`, in
// the order of --help.
QString commandsTaking(CommandOption option) {
    // Collected from what the commands declare, so the message follows when a command starts or
    // stops taking the option. At least one command must take it, since takeLast() needs a list
    // that is not empty.
    QStringList names;
    for (const CliCommand* command : allCommands()) {
        if (command->takes().testFlag(option))
            names << command->name();
    }
    if (names.size() == 1)
        return QStringLiteral("the %1 command").arg(names.front());
    // The last name is split off to go after "and": three names a, b and c give "the a, b and c
    // commands".
    const QString last = names.takeLast();
    return QStringLiteral("the %1 and %2 commands").arg(names.join(QStringLiteral(", ")), last);
}

// Refuses an option the command does not take.
void checkTaken(const CliCommand& command, CommandOption option, bool given, const char* options) {
    // The verb follows the text passed in: "--json" gives "belongs", while "--file and --layer"
    // contains " and " and gives "belong".
    if (given && !command.takes().testFlag(option))
        throw UsageError(
            QStringLiteral("%1 belong%2 to %3.")
                .arg(QLatin1String(options),
                     QLatin1String(QLatin1String(options).contains(QLatin1String(" and ")) ? "" : "s"),
                     commandsTaking(option)));
}

// The options of every command line, and where the parser puts what it read.
struct OptionSet {
    // A new option needs a member here and an entry in all(), or the parser does not know it. If
    // it takes a value, it also belongs in takingValues().
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};
    QCommandLineOption json{QStringLiteral("json")};
    QCommandLineOption noBackup{QStringLiteral("no-backup")};
    QCommandLineOption dark{QStringLiteral("dark")};
    QCommandLineOption allLayers{QStringLiteral("all-layers")};
    QCommandLineOption dryRun{QStringLiteral("dry-run")};
    QCommandLineOption verbose{QStringList{QStringLiteral("v"), QStringLiteral("verbose")}};
    QCommandLineOption virtualKeyboard = vk::virtualKeyboardOption();
    QCommandLineOption device{QStringLiteral("device"), QString(), QStringLiteral("PATH|SERIAL")};
    // The third argument names the value. It must not be empty, because a QCommandLineOption
    // without a value name is a plain switch.
    QCommandLineOption lang{QStringLiteral("lang"), QString(), languageTags()};
    QCommandLineOption file{QStringLiteral("file"), QString(), QStringLiteral("FILE")};
    QCommandLineOption layer{QStringLiteral("layer"), QString(), QStringLiteral("N")};
    QCommandLineOption layout{QStringLiteral("layout"), QString(), QStringLiteral("LAYOUT")};

    QList<QCommandLineOption> all() const {
        return {help,    version,         json,   noBackup, dark, allLayers, dryRun,
                verbose, virtualKeyboard, device, lang,     file, layer,     layout};
    }
    QList<QCommandLineOption> takingValues() const {
        return {virtualKeyboard, device, lang, file, layer, layout};
    }
};

// The parser's own words for a missing value, replaced by the tool's: an option that takes a value
// cannot be the last argument.
void checkLastHasValue(const QStringList& arguments, const OptionSet& options) {
    // Runs before the parser, whose own message would otherwise appear. With "show --layer" the
    // last argument equals an option name and is refused; "--layer=2" does not match and passes.
    if (arguments.isEmpty())
        return;
    const QString& last = arguments.constLast();
    for (const QCommandLineOption& option : options.takingValues()) {
        // Relies on the long name being the first one of each option that takes a value.
        const QString name = QStringLiteral("--") + option.names().constFirst();
        if (last == name)
            throw UsageError(QStringLiteral("%1 needs a value.").arg(name));
    }
}

// The parser reports names without dashes, so they are put back by length: "x" becomes "-x" and
// "bogus" becomes "--bogus".
QString unknownOptionText(const QString& name) {
    return QStringLiteral("Unknown option \"%1\".")
        .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
}

} // namespace

// The order here is the order in --help and in error messages. The list is built on the first call
// and holds plain pointers, so every command in it has to live as long as the program.
const std::vector<const CliCommand*>& allCommands() {
    static const std::vector<const CliCommand*> commands{
        &statusCommand(), &downloadCommand(), &uploadCommand(),  &resetCommand(), &showCommand(),
        &exportCommand(), &backupsCommand(),  &restoreCommand(), &diffCommand(),  &applyCommand(),
        &setCommand(),    &listCommand(),     &layoutsCommand(), &helpCommand,
    };
    return commands;
}

// Matches the whole name, including case, and returns null for an unknown one; the caller decides
// what that means.
const CliCommand* commandNamed(const QString& name) {
    for (const CliCommand* command : allCommands()) {
        if (command->name() == name)
            return command;
    }
    return nullptr;
}

CliOptions parseArguments(const QStringList& arguments) {
    const OptionSet set;
    QCommandLineParser parser;
    parser.addOptions(set.all());
    checkLastHasValue(arguments, set);
    // parse() skips the first element as the program name, so one is put in front; without it the
    // first real argument would be lost. Unlike process(), it reports errors to the caller instead
    // of ending the program.
    if (!parser.parse(QStringList{QStringLiteral("ruzedor-cli")} + arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            throw UsageError(unknownOptionText(parser.unknownOptionNames().constFirst()));
        throw UsageError(parser.errorText());
    }

    CliOptions options;
    options.json = parser.isSet(set.json);
    options.noBackup = parser.isSet(set.noBackup);
    options.dark = parser.isSet(set.dark);
    options.allLayers = parser.isSet(set.allLayers);
    options.dryRun = parser.isSet(set.dryRun);
    options.verbose = parser.isSet(set.verbose);
    // Tested with isSet() so that an option left out stays empty in CliOptions and differs from
    // one given an empty value. When an option is repeated, value() returns the last one.
    if (parser.isSet(set.virtualKeyboard))
        options.virtualKeyboardFile = parser.value(set.virtualKeyboard);
    if (parser.isSet(set.device))
        options.device = parser.value(set.device);
    // The values are converted before help is looked at, so a bad --lang is an error even beside
    // --help.
    if (parser.isSet(set.lang))
        options.locale = localeOption(parser.value(set.lang));
    if (parser.isSet(set.file))
        options.file = parser.value(set.file);
    if (parser.isSet(set.layer))
        options.layer = layerOption(parser.value(set.layer));
    if (parser.isSet(set.layout))
        options.layout = layoutOption(parser.value(set.layout));

    // Comes before the version and the command, so --help wins over both and needs no valid
    // command or operands.
    if (parser.isSet(set.help)) {
        options.command = &helpCommand;
        return options;
    }
    // The command stays null here, which is how the caller recognises a request for the version
    // alone.
    if (parser.isSet(set.version))
        return options;
    // Options may stand before or after the command, since the parser has already separated them.
    // The first plain argument is the command and the rest are its operands.
    QStringList operands = parser.positionalArguments();
    if (operands.isEmpty())
        throw UsageError(QStringLiteral("No command given. See ruzedor-cli --help."));
    const QString name = operands.takeFirst();
    const CliCommand* command = commandNamed(name);
    if (!command)
        throw UsageError(QStringLiteral("Unknown command \"%1\".").arg(name));
    // The file flag normally answers for both options, so "--layer 2" on a command with neither
    // flag names the two together. A command that takes a layer but no file is held to --file
    // alone, and its --layer passes.
    if (command->takes().testFlag(CommandOption::layer) && !command->takes().testFlag(CommandOption::file))
        checkTaken(*command, CommandOption::file, options.file.has_value(), "--file");
    else
        checkTaken(*command, CommandOption::file, options.file || options.layer, "--file and --layer");
    checkTaken(*command, CommandOption::json, options.json, "--json");
    checkTaken(*command, CommandOption::noBackup, options.noBackup, "--no-backup");
    checkTaken(*command, CommandOption::dark, options.dark, "--dark");
    checkTaken(*command, CommandOption::allLayers, options.allLayers, "--all-layers");
    checkTaken(*command, CommandOption::dryRun, options.dryRun, "--dry-run");
    checkTaken(*command, CommandOption::layout, options.layout.has_value(), "--layout");
    // There is no CommandOption for the device; the command answers through takesDevice(), which
    // by default follows talksToOneKeyboard().
    if (options.device && !command->takesDevice())
        throw UsageError(QStringLiteral("--device belongs to the commands that talk to a keyboard."));
    // Throws on operands that do not suit the command, so the options returned below hold only
    // operands it has accepted.
    command->checkOperands(operands);
    options.command = command;
    options.operands = operands;
    return options;
}

QString helpText() {
    // The entries come from the commands themselves, so a command added to allCommands() appears
    // here without a change. The options below are fixed text and have to be kept in step with
    // OptionSet by hand.
    QString commands;
    for (const CliCommand* command : allCommands())
        commands += command->help();
    return QStringLiteral(
               "Usage: ruzedor-cli [--virtual-keyboard STATE_FILE] [--device PATH|SERIAL] [--lang LANG]\n"
               "                   [--verbose] COMMAND\n"
               "\n"
               "Reads, writes, backs up and resets the configuration of a Ruzedor keyboard connected by "
               "USB.\n"
               "\n"
               "Commands:\n") +
           commands +
           QStringLiteral(
               "\n"
               "Options:\n"
               "  --virtual-keyboard STATE_FILE\n"
               "                         Talk to a virtual keyboard kept in STATE_FILE instead of USB; the\n"
               "                         file is created with factory values when missing.\n"
               "  --device PATH|SERIAL   Talk to the keyboard of that device path or serial number (as list\n"
               "                         prints them, matched exactly); needed when several keyboards are\n"
               "                         connected.\n"
               "  --lang LANG            Language of messages (default: the system's language):\n"
               "                         ") +
           languageTags().replace(QLatin1Char('|'), QStringLiteral(", ")) +
           QStringLiteral(
               ".\n"
               "  --no-backup            upload, reset, restore, apply, set: write without first saving what "
               "the\n"
               "                         keyboard holds to the backup history.\n"
               "  --dark                 export: draw the key caps dark as the application shows them, "
               "instead\n"
               "                         of light caps with dark legends for paper.\n"
               "  --all-layers           export: also the blank layers, whose keys are all transparent or\n"
               "                         none; they are left out otherwise.\n"
               "  --layout LAYOUT        show, diff, export: name the keys as the computer's keyboard "
               "layout\n"
               "                         LAYOUT types them, by its xkb name (de, fr, gb, \"us(dvorak)\", "
               "jp;\n"
               "                         see the layouts command). Default: the layout chosen in the\n"
               "                         application's settings.\n"
               "  --dry-run              apply: print what would change and write nothing.\n"
               "  --verbose, -v          Log what happens to standard error.\n"
               "  --json                 status and show: print one JSON object instead of text (its keys\n"
               "                         are described in the ruzedor-cli(1) man page).\n"
               "  --help, -h             Show this text.\n"
               "  --version              Show the version.\n"
               "\n"
               "Before every upload, reset, restore, apply and set, what the keyboard holds is saved to the "
               "backup\n"
               "history in the per-user data folder (the newest 50 per keyboard are kept); when that fails,\n"
               "nothing is written.\n"
               "\n"
               "Exit status: 0 on success, 1 when the keyboard, a file or a verification fails, 2 for a\n"
               "wrong command line. Errors go to standard error; a progress line is shown there while the\n"
               "keyboard is read or written, when standard error is a terminal.\n");
}

} // namespace ruzedor::cli
