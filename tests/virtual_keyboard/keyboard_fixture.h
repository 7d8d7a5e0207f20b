#pragma once

#include "manual_clock.h"
#include "report_helpers.h"
#include "virtual_keyboard/virtual_keyboard.h"

#include <gtest/gtest.h>
#include <memory>

namespace ruzedor::vk::testing {

// A virtual keyboard on virtual time, asked with hand-written requests.
class KeyboardFixture : public ::testing::Test {
protected:
    void start(KeyboardState state = factoryState()) {
        keyboard = std::make_unique<VirtualKeyboard>(std::move(state), clock);
    }

    // The answer to a request the keyboard is expected to answer.
    Report ask(std::initializer_list<int> request) { return ask(reportOf(request)); }
    Report ask(const Report& request) {
        const std::optional<Report> answer = keyboard->receive(request);
        EXPECT_TRUE(answer.has_value()) << "no answer to command " << int{request[0]};
        return answer.value_or(Report{});
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<VirtualKeyboard> keyboard;
};

} // namespace ruzedor::vk::testing
