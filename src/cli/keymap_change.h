#pragma once

#include "model/keyboard/keyboard_model.h"
#include "model/keymap_text/keymap_document.h"
#include "model/records/ruzedor_config.h"

#include <optional>
#include <QString>

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::cli {

class CliApp;

// Brings the keyboard whose configuration `app` has loaded to `target`, as apply and set do: the
// values the tool repairs are reported as when a file is opened, what changes is printed as diff
// prints it, and then it is written with the backup first and the read-back after. A target the
// keyboard already holds writes nothing and says so; with `dryRun` nothing is written either.
// Returns the exit status.
int writeChangedConfig(CliApp& cli, config::AppState& app, const model::RuzedorConfig& target, bool dryRun);

// The document of the keymap text at `path` for a keyboard of `model`; none after printing its
// first mistake as "FILE:LINE:COLUMN: what is wrong" (the command then exits with exitUsage).
// Throws config::FileAccessError when the file cannot be read.
std::optional<model::KeymapDocument> readKeymapText(CliApp& cli, const QString& path,
                                                    const model::KeyboardModel& model);

} // namespace ruzedor::cli
