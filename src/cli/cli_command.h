#pragma once

#include "cli/cli_options.h"

#include <QFlags>
#include <QString>
#include <QStringList>

namespace ruzedor::cli {

class CliApp;

// The options that only some commands take.
enum class CommandOption {
    json = 1,
    file = 2,
    layer = 4,
    noBackup = 8,
    dark = 16,
    layout = 32,
    allLayers = 64,
    dryRun = 128
};
Q_DECLARE_FLAGS(CommandOptions, CommandOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(CommandOptions)

// One command of ruzedor-cli: its name, its entry in --help, what it takes and what it does. A new
// command is one file under cli/commands and one line in allCommands() (command_line.cpp), besides
// the man page and the shell completion.
class CliCommand {
public:
    virtual ~CliCommand() = default;

    virtual QString name() const = 0;
    // Its entry under "Commands:" in --help, every line ending in a newline.
    virtual QString help() const = 0;
    // Checks the plain arguments before anything runs; throws UsageError.
    virtual void checkOperands(const QStringList& operands) const = 0;
    // Runs the command; returns the exit status. May throw UsageError.
    virtual int execute(CliApp& cli, const CliOptions& options) const = 0;

    virtual CommandOptions takes() const { return {}; }
    // Whether it talks to one keyboard, so that --device applies.
    virtual bool talksToOneKeyboard() const { return true; }
    // Whether --device applies: to every command that talks to one keyboard, and to those that
    // name one (the backups of that keyboard).
    virtual bool takesDevice() const { return talksToOneKeyboard(); }
    // Whether it draws, and so needs Qt Gui.
    virtual bool draws() const { return false; }
};

// Throws the usage error of a command line whose operands do not fit `form` ("download FILE")
// unless there are `count` of them.
void expectOperands(const QStringList& operands, qsizetype count, const char* form);

} // namespace ruzedor::cli
