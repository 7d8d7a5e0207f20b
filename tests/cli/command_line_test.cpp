/*
 * Checks how command lines are turned into options, without running a command or touching a
 * keyboard. One table pairs argument lists with the complete options they must give, a second
 * pairs wrong argument lists with the exact text of the usage error, and a last test looks for
 * phrases in the help text. The two tables are walked by a loop that puts the joined arguments in
 * the trace, so a failure names its row. A new option usually needs a row in both tables and a
 * phrase in the help test.
 */
#include "cli/cli_command.h"
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace ruzedor::cli {
namespace {

// Looks up the command an expected result points to. An unknown name gives null, which is also
// what the --version row expects, so the lookup reports a failure of its own rather than letting a
// misspelt name pass as "no command".
const CliCommand* command(const char* name) {
    const CliCommand* found = commandNamed(QString::fromUtf8(name));
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList args(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* item : list)
        result << QString::fromUtf8(item);
    return result;
}

TEST(CliOptions, CommandsWithTheirArgumentsAndGlobalOptionsAnywhere) {
    struct Case {
        QStringList arguments;
        CliOptions expected;
    };
    // Builds an expected result from default options and the changes a row names. Fields a row
    // leaves out must therefore keep their defaults: an option that the parser sets by mistake
    // fails the comparison just as a missing one does. The parameter is auto because each lambda
    // has its own type.
    auto options = [](auto change) {
        CliOptions o;
        change(o);
        return o;
    };
    // Two kinds of row go against the usual rules. With --help, upload becomes the help command
    // and its missing FILE is no error. With --version, the command is null even though status was
    // given. The other rows vary the place of the options, before or after the command, and the
    // two ways to give a value, as the next argument or after an equals sign.
    const Case cases[] = {
        {args({"status"}), options([](CliOptions& o) { o.command = command("status"); })},
        {args({"--virtual-keyboard", "kb.json", "download", "out.config"}), options([](CliOptions& o) {
             // The option's value comes before the command here, so kb.json must be taken neither
             // for the command nor for an operand.
             o.virtualKeyboardFile = QStringLiteral("kb.json");
             o.command = command("download");
             o.operands = args({"out.config"});
         })},
        {args({"upload", "in.config", "--lang=ja", "-v"}), options([](CliOptions& o) {
             // Options may follow the operand, and they leave in.config as the only one.
             o.command = command("upload");
             o.operands = args({"in.config"});
             o.locale = i18n::AppLocale::ja;
             o.verbose = true;
         })},
        {args({"reset", "device"}), options([](CliOptions& o) {
             o.command = command("reset");
             o.operands = args({"device"});
         })},
        {args({"show", "--layer", "3", "--file", "a.config"}), options([](CliOptions& o) {
             o.command = command("show");
             o.layer = 3;
             o.file = QStringLiteral("a.config");
         })},
        {args({"show"}), options([](CliOptions& o) { o.command = command("show"); })},
        {args({"--no-backup", "reset", "all"}), options([](CliOptions& o) {
             o.command = command("reset");
             o.operands = args({"all"});
             o.noBackup = true;
         })},
        {args({"backups"}), options([](CliOptions& o) { o.command = command("backups"); })},
        // The backups of one keyboard.
        {args({"backups", "--device", "RZ-000001"}), options([](CliOptions& o) {
             o.command = command("backups");
             o.device = QStringLiteral("RZ-000001");
         })},
        {args({"restore", "3", "--no-backup"}), options([](CliOptions& o) {
             o.command = command("restore");
             // The 3 stays text here, while the 3 given to --layer becomes a number: restore also
             // takes a file name in this place.
             o.operands = args({"3"});
             o.noBackup = true;
         })},
        {args({"diff", "a.config", "keyboard"}), options([](CliOptions& o) {
             o.command = command("diff");
             o.operands = args({"a.config", "keyboard"});
         })},
        {args({"diff", "--layout", "us(dvorak)", "a.config", "keyboard"}), options([](CliOptions& o) {
             o.command = command("diff");
             o.operands = args({"a.config", "keyboard"});
             o.layout = QStringLiteral("us(dvorak)");
         })},
        {args({"show", "--layout=jp"}), options([](CliOptions& o) {
             o.command = command("show");
             o.layout = QStringLiteral("jp");
         })},
        {args({"upload", "--help"}), options([](CliOptions& o) { o.command = command("help"); })},
        {args({"help"}), options([](CliOptions& o) { o.command = command("help"); })},
        {args({"status", "--version"}), options([](CliOptions& o) { o.command = nullptr; })},
        {args({"--json", "status"}), options([](CliOptions& o) {
             o.command = command("status");
             o.json = true;
         })},
        {args({"show", "--layer=1", "--json"}), options([](CliOptions& o) {
             o.command = command("show");
             o.layer = 1;
             o.json = true;
         })},
        {args({"list"}), options([](CliOptions& o) { o.command = command("list"); })},
        {args({"--virtual-keyboard=kb.json", "status"}), options([](CliOptions& o) {
             o.virtualKeyboardFile = QStringLiteral("kb.json");
             o.command = command("status");
         })},
        {args({"--device", "RZ-000002", "upload", "in.config"}), options([](CliOptions& o) {
             o.device = QStringLiteral("RZ-000002");
             o.command = command("upload");
             o.operands = args({"in.config"});
         })},
        {args({"status", "--device=/dev/hidraw3"}), options([](CliOptions& o) {
             // The same option takes a device path here and a serial number in the row above; both
             // are kept as typed, with no device looked up.
             o.device = QStringLiteral("/dev/hidraw3");
             o.command = command("status");
         })},
        {args({"export", "--layer", "2", "--file=a.config", "sheet.PDF"}), options([](CliOptions& o) {
             o.command = command("export");
             o.layer = 2;
             o.file = QStringLiteral("a.config");
             // The ending in capitals is accepted, and the name stays as typed. The table of wrong
             // command lines has out.txt and a bare pdf as its counterparts.
             o.operands = args({"sheet.PDF"});
         })},
        {args({"export", "--dark", "sheet.svg"}), options([](CliOptions& o) {
             o.command = command("export");
             o.dark = true;
             o.operands = args({"sheet.svg"});
         })},
        {args({"export", "--all-layers", "sheet.pdf"}), options([](CliOptions& o) {
             o.command = command("export");
             o.allLayers = true;
             o.operands = args({"sheet.pdf"});
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(parseArguments(c.arguments), c.expected);
    }
}

// The messages are compared in full, so a change of wording, or of a command's operands in its
// usage line, has to be made here too.
TEST(CliOptions, WrongCommandLinesAreUsageErrors) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // A wrong number of operands, too few as in download or too many as in upload a b, is answered
    // with the command's usage line. A wrong value is quoted in the message, and a known option on
    // the wrong command is told where it belongs. Near misses count as wrong: pt is not taken for
    // pt_BR, nor "us dvorak" for us(dvorak).
    const Case cases[] = {
        {{}, "No command given. See ruzedor-cli --help."},
        {args({"frobnicate"}), "Unknown command \"frobnicate\"."},
        {args({"download"}), "Usage: ruzedor-cli [options] download FILE"},
        {args({"upload", "a", "b"}), "Usage: ruzedor-cli [options] upload FILE"},
        {args({"reset"}), "Usage: ruzedor-cli [options] reset keymap|device|all"},
        {args({"reset", "macros"}), "reset takes keymap, device or all, not \"macros\"."},
        {args({"status", "extra"}), "Usage: ruzedor-cli [options] status"},
        {args({"--lang", "it", "status"}), "--lang takes one of en|de|es|fr|ja|ko|pt_BR|zh_CN, not \"it\"."},
        {args({"--lang", "pt", "status"}), "--lang takes one of en|de|es|fr|ja|ko|pt_BR|zh_CN, not \"pt\"."},
        {args({"status", "--virtual-keyboard"}), "--virtual-keyboard needs a value."},
        {args({"show", "--layer", "x"}), "--layer takes a layer number from 0, not \"x\"."},
        {args({"download", "a.config", "--layer", "1"}),
         "--file and --layer belong to the show and export commands."},
        {args({"export"}),
         "Usage: ruzedor-cli [options] export [--file FILE] [--layer N] [--dark] [--all-layers] "
         "OUT.pdf|OUT.svg|OUT.png|OUT.keymap"},
        {args({"show", "--dark"}), "--dark belongs to the export command."},
        {args({"show", "--all-layers"}), "--all-layers belongs to the export command."},
        {args({"show", "--layout", "de(nosuchvariant)"}),
         "Unknown keyboard layout \"de(nosuchvariant)\". Run ruzedor-cli layouts to list the names."},
        {args({"show", "--layout", "us dvorak"}),
         "Unknown keyboard layout \"us dvorak\". Run ruzedor-cli layouts to list the names."},
        {args({"status", "--layout", "de"}), "--layout belongs to the show, export and diff commands."},
        {args({"export", "out.txt"}), "export writes .pdf, .svg, .png or .keymap files, not \"out.txt\"."},
        {args({"export", "pdf"}), "export writes .pdf, .svg, .png or .keymap files, not \"pdf\"."},
        {args({"status", "--colour"}), "Unknown option \"--colour\"."},
        {args({"download", "a.config", "--json"}), "--json belongs to the status and show commands."},
        {args({"restore"}), "Usage: ruzedor-cli [options] restore N|FILE"},
        {args({"diff", "a.config"}), "Usage: ruzedor-cli [options] diff A B  (each a configuration file, "
                                     "keymap text, keyboard or factory)"},
        {args({"--no-backup", "download", "a.config"}),
         "--no-backup belongs to the upload, reset, restore, apply and set commands."},
        {args({"list", "extra"}), "Usage: ruzedor-cli [options] list"},
        {args({"status", "--device"}), "--device needs a value."},
        {args({"--device", "RZ-000001", "list"}),
         "--device belongs to the commands that talk to a keyboard."},
        {args({"--device", "RZ-000001", "layouts"}),
         "--device belongs to the commands that talk to a keyboard."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // Reaching the line after the call means that the arguments were accepted, which is the
        // failure. Another type of exception is not caught here and fails the whole test, leaving
        // the later rows unchecked.
        try {
            (void)parseArguments(c.arguments);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            // Both sides are C strings, so EXPECT_EQ would compare their addresses and not their
            // text.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Looks for phrases and not for the whole text, so the explanations around them can change freely.
// Each phrase must stand unbroken and in the same case: a line wrapped inside the options of
// export, for example, would fail.
TEST(CliOptions, HelpNamesEveryCommandAndOption) {
    const QString help = helpText();
    for (const char* word : {"status",
                             "download FILE",
                             "upload FILE",
                             "reset keymap|device|all",
                             "show [--file FILE] [--layer N] [--json] [--layout LAYOUT]",
                             "export [--file FILE] [--layer N] [--dark] [--all-layers] [--layout LAYOUT]",
                             "--dark",
                             "--all-layers",
                             "diff [--layout LAYOUT] A B",
                             "layouts",
                             "--layout LAYOUT",
                             "--virtual-keyboard STATE_FILE",
                             "list",
                             "--device PATH|SERIAL",
                             "--lang LANG",
                             "en, de, es, fr, ja, ko, pt_BR, zh_CN",
                             "--verbose",
                             "--help",
                             "--version",
                             "Exit status"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(help.contains(QString::fromUtf8(word)));
    }
}

} // namespace
} // namespace ruzedor::cli
