#pragma once

#include "model/keyboard/keyboard_error.h"

#include <exception>
#include <optional>

namespace ruzedor::config {

enum class OperationStatus { done, busy, failed };

// The one operation state of the window: done, busy, or failed with what the user is shown.
struct OperationState {
    OperationStatus status = OperationStatus::done;
    // Set exactly when failed. Errors that are not keyboard exceptions arrive as the fatal kind
    // with the error's text as detail.
    std::optional<model::KeyboardException> error;
    // Done, and what is now loaded came from a file, not from the keyboard, which holds what it held.
    bool loadedNotOnKeyboard = false;

    bool isBusy() const { return status == OperationStatus::busy; }
    bool isDone() const { return status == OperationStatus::done; }
    bool isFailed() const { return status == OperationStatus::failed; }

    static OperationState done() { return {}; }
    static OperationState busy() { return {OperationStatus::busy, std::nullopt}; }
    static OperationState failed(model::KeyboardException error) { return {OperationStatus::failed, error}; }
    // The failed state of any caught exception.
    static OperationState failed(const std::exception_ptr& error);
};

} // namespace ruzedor::config
