#pragma once

#include "model/keyboard/keyboard_error.h"

#include <functional>
#include <gtest/gtest.h>

namespace ruzedor::link::testing {

// The failure of `action`, which must throw a KeyboardException.
inline model::KeyboardException failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const model::KeyboardException& failure) {
        return failure;
    }
    ADD_FAILURE() << "no KeyboardException";
    return model::KeyboardException(model::KeyboardErrorType::fatal);
}

} // namespace ruzedor::link::testing
