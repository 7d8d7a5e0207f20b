#pragma once

#include "model/behavior/behavior_commands.h"

#include <cstdint>
#include <QString>

namespace ruzedor::model {

// Localized texts of the sub-commands: the tooltip of a configured command and the description
// the command pickers show.

QString commandTooltip(BluetoothCommand command, std::int64_t profile);
QString commandTooltip(OutputsCommand command);
QString commandTooltip(MouseEmulationCommand button);

QString commandHelp(BluetoothCommand command);
QString commandHelp(OutputsCommand command);
QString commandHelp(MouseEmulationCommand button);

} // namespace ruzedor::model
