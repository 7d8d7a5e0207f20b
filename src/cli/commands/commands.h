#pragma once

namespace ruzedor::cli {

class CliCommand;

// One function per command, each in its own file; allCommands() lists them with help.
const CliCommand& statusCommand();
const CliCommand& downloadCommand();
const CliCommand& uploadCommand();
const CliCommand& resetCommand();
const CliCommand& showCommand();
const CliCommand& exportCommand();
const CliCommand& backupsCommand();
const CliCommand& restoreCommand();
const CliCommand& diffCommand();
const CliCommand& listCommand();
const CliCommand& layoutsCommand();
const CliCommand& applyCommand();
const CliCommand& setCommand();

} // namespace ruzedor::cli
