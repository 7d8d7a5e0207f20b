#pragma once

namespace ruzedor::config {
class LoadedConfig;
}
namespace ruzedor::model {
struct KeyboardModel;
}

namespace ruzedor::ui {

// The model of the loaded configuration; the built-in model while nothing is loaded, so the
// editor can be drawn before the first load.
const model::KeyboardModel& shownKeyboardModel(const config::LoadedConfig& loaded);

} // namespace ruzedor::ui
