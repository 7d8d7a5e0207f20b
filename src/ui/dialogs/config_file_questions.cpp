#include "ui/dialogs/config_file_questions.h"

#include "base/log.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/files/config_file_io.h"
#include "config/files/file_dialogs.h"
#include "config/operations/loaded_config.h"

namespace ruzedor::ui {
namespace {

// A dialog over a running operation would only lead to a refused one.
bool mayAsk(config::AppState& state) {
    if (!state.controller().isRunning()) {
        return true;
    }
    logging::warning(QStringLiteral("File dialog refused: another operation is running"));
    return false;
}

std::optional<QString> logCancel(std::optional<QString> path) {
    if (!path) {
        // The user closed the dialog on purpose: nothing went wrong, so nothing is shown.
        logging::info(QStringLiteral("File dialog cancelled"));
    }
    return path;
}

} // namespace

std::optional<QString> askConfigFileToOpen(config::AppState& state) {
    if (!mayAsk(state)) {
        return std::nullopt;
    }
    return logCancel(state.fileDialogs().openFilePath(config::ConfigFileIo::typeGroups()));
}

std::optional<QString> askConfigFileToSave(config::AppState& state) {
    if (!mayAsk(state)) {
        return std::nullopt;
    }
    return logCancel(state.fileDialogs().saveFilePath(config::ConfigFileIo::typeGroups(),
                                                      state.loadedConfig().suggestedFileName()));
}

} // namespace ruzedor::ui
