#pragma once

#include "config/operations/operation_state.h"

#include <exception>
#include <functional>

namespace ruzedor::config {

class AppPageController;
class LoadedConfig;

// Starts a controller operation and runs the event loop until it has ended; for the command-line
// tool and tests, which have no window to keep running meanwhile. An operation that the
// controller refuses ends at once with the state as it is.
OperationState runOperation(AppPageController& controller, const std::function<void()>& start);

// Starts an operation of the loaded configuration and runs the event loop until it has ended;
// returns what it ended with.
std::exception_ptr waitForOperation(LoadedConfig& loaded, const std::function<void()>& start);

} // namespace ruzedor::config
