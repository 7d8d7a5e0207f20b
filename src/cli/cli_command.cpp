#include "cli/cli_command.h"

#include "cli/commands/commands.h"

namespace ruzedor::cli {

void expectOperands(const QStringList& operands, qsizetype count, const char* form) {
    if (operands.size() != count)
        throw UsageError(QStringLiteral("Usage: ruzedor-cli [options] %1").arg(QLatin1String(form)));
}

const std::vector<const CliCommand*>& allCommands() {
    static const std::vector<const CliCommand*> commands{
        &statusCommand(), &downloadCommand(), &uploadCommand(),  &resetCommand(),
        &showCommand(),   &exportCommand(),   &backupsCommand(), &restoreCommand(),
        &diffCommand(),   &listCommand(),     &helpCommand(),
    };
    return commands;
}

const CliCommand* commandNamed(const QString& name) {
    for (const CliCommand* command : allCommands()) {
        if (command->name() == name)
            return command;
    }
    return nullptr;
}

} // namespace ruzedor::cli
