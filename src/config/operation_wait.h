#pragma once

#include "config/loaded_config.h"
#include "config/operation_state.h"

#include <exception>
#include <functional>

namespace ruzedor::config {

class AppPageController;

// Starts a controller operation and runs the event loop until it has ended; for the command-line
// tool and tests, which have no window to keep running meanwhile. An operation that the
// controller refuses ends at once with the state as it is.
OperationState runOperation(AppPageController& controller, const std::function<void()>& start);

// Starts an operation of the loaded configuration and runs the event loop until its completion.
std::exception_ptr waitForCompletion(const std::function<void(LoadedConfig::Completion)>& start);

} // namespace ruzedor::config
