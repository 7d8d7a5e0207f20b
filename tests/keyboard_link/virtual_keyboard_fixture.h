#pragma once

#include "base/clock.h"
#include "keyboard_failure.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_config_io.h"
#include "manual_clock.h"
#include "model/keyboard/keyboard_error.h"
#include "qstring_printer.h"
#include "virtual_keyboard/virtual_hid_bus.h"
#include "virtual_keyboard/virtual_keyboard.h"

#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace ruzedor::link::testing {

// The first four bytes of a request: command id, then index / info kind, offset, count.
struct RequestHead {
    std::uint8_t id = 0;
    std::uint8_t byte1 = 0;
    std::uint8_t byte2 = 0;
    std::uint8_t byte3 = 0;

    friend bool operator==(const RequestHead&, const RequestHead&) = default;
    friend std::ostream& operator<<(std::ostream& out, const RequestHead& head) {
        return out << '{' << int(head.id) << ", " << int(head.byte1) << ", " << int(head.byte2) << ", "
                   << int(head.byte3) << '}';
    }
};

// A virtual keyboard on a virtual bus, talked to through the production transport. Both sides run
// on manual clocks: the keyboard's delays and read waits on its own, the link's lock and storage
// waits on the service's.
class VirtualKeyboardTest : public ::testing::Test {
protected:
    VirtualKeyboardTest() { useKeyboard(vk::factoryState()); }

    void useKeyboard(vk::KeyboardState state) {
        keyboardIo.reset();
        service.reset();
        keyboard = std::make_shared<vk::VirtualKeyboard>(std::move(state), keyboardClock);
        bus = std::make_unique<vk::VirtualHidBus>(keyboard);
        service = std::make_shared<HidKeyboardService>(bus->hidApi(), clock);
        keyboardIo = std::make_unique<KeyboardConfigIo>(service);
    }

    void changeFaults(const std::function<void(vk::Faults&)>& change) {
        vk::Faults faults = keyboard->faults();
        change(faults);
        keyboard->setFaults(faults);
    }

    std::vector<RequestHead> requestHeads() const {
        std::vector<RequestHead> heads;
        for (const vk::ReceivedReport& report : bus->received()) {
            heads.push_back({report.data[0], report.data[1], report.data[2], report.data[3]});
        }
        return heads;
    }

    // Nothing of a connection is left: no open handle, nobody holding or waiting for the lock.
    void expectKeyboardFree() const {
        EXPECT_EQ(bus->openHandleCount(), 0);
        EXPECT_EQ(service->keyboardLock().queueLength(), 0);
    }

    static model::KeyboardException failureOf(const std::function<void()>& action) {
        return testing::failureOf(action);
    }

    std::shared_ptr<ManualClock> keyboardClock = std::make_shared<ManualClock>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<vk::VirtualKeyboard> keyboard;
    std::unique_ptr<vk::VirtualHidBus> bus;
    std::shared_ptr<HidKeyboardService> service;
    std::unique_ptr<KeyboardConfigIo> keyboardIo;
};

// A fault's selector for every request of this command.
inline vk::CommandSelector command(std::uint8_t id) {
    return vk::CommandSelector{id, std::nullopt};
}

// n key-press bindings (A, B, C, ...), valid in layers and macros alike.
inline std::vector<model::BehaviorRaw> keyPresses(int n) {
    std::vector<model::BehaviorRaw> bindings;
    for (int i = 0; i < n; ++i) {
        bindings.push_back(model::BehaviorRaw{6, 0, 0x070004U + static_cast<std::uint32_t>(i % 26), 0});
    }
    return bindings;
}

} // namespace ruzedor::link::testing
