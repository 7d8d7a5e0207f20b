/*
 * Picks the loaded configuration's model or else the registry's first, so the registry must hold
 * at least one model.
 */
#include "ui/pages/keymap/shown_model.h"

#include "config/operations/loaded_config.h"
#include "model/keyboard/keyboard_model_registry.h"

namespace ruzedor::ui {

const model::KeyboardModel& shownKeyboardModel(const config::LoadedConfig& loaded) {
    return loaded.isLoaded() ? loaded.keyboardModel() : model::keyboardModels().front();
}

} // namespace ruzedor::ui
