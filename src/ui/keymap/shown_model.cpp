/*
 * Picks the keyboard model to draw: the loaded configuration's, or the first registered one while
 * nothing is loaded.
 */
#include "ui/keymap/shown_model.h"

#include "config/ruzedor_config_notifier.h"
#include "model/keyboard_model_registry.h"

namespace ruzedor::ui {

const model::KeyboardModel& shownKeyboardModel(const config::RuzedorConfigNotifier& loaded) {
    return loaded.isLoaded() ? loaded.keyboardModel() : model::keyboardModels().front();
}

} // namespace ruzedor::ui
