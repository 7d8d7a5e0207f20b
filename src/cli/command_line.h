#pragma once

#include "cli/cli_options.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ruzedor::cli {

class CliCommand;

// Every command, in the order --help lists them.
const std::vector<const CliCommand*>& allCommands();
// The command of that name; null for none.
const CliCommand* commandNamed(const QString& name);

// Reads the arguments after the program name. Options may come before or after the command.
// Throws UsageError.
CliOptions parseArguments(const QStringList& arguments);

// The text of --help.
QString helpText();

} // namespace ruzedor::cli
