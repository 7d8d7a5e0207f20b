#pragma once

#include <optional>
#include <QString>

namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

// The open and save questions of configuration files, asked through the application's file
// dialogs before a file operation starts. Nothing when the user cancelled, or when another
// operation is running and would refuse the file's.
std::optional<QString> askConfigFileToOpen(config::AppState& state);
// Suggests a name for the loaded configuration, made now.
std::optional<QString> askConfigFileToSave(config::AppState& state);

} // namespace ruzedor::ui
