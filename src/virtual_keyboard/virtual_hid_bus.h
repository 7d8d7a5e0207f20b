#pragma once

#include "keyboard_link/hid_api.h"
#include "virtual_keyboard/virtual_hid_host.h"
#include "virtual_keyboard/virtual_keyboard.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ruzedor::vk {

// A USB bus with a virtual Ruzedor keyboard on it, reached through the same hidapi function table
// as the real library. The keyboard shows two interfaces (its normal keyboard interface, which
// cannot be opened, and the raw HID interface that answers the protocol); a mouse is always
// plugged in as well. The keyboard's faults add a second identical keyboard, a device of the same
// vendor with another product id, or take the keyboard away.
//
// Answers become readable after the keyboard's response delay; read time-outs and delays pass on
// the keyboard's clock. Thread-safe.
class VirtualHidBus {
public:
    explicit VirtualHidBus(std::shared_ptr<VirtualKeyboard> keyboard = std::make_shared<VirtualKeyboard>());
    VirtualHidBus(const VirtualHidBus&) = delete;
    VirtualHidBus& operator=(const VirtualHidBus&) = delete;

    // The table for the transport. Its functions keep the bus's devices alive, so it may outlive
    // the bus object.
    link::HidApi hidApi() const;

    VirtualKeyboard& keyboard() const;
    // The keyboard listed only when the faults ask for a second one (factory state, no faults).
    std::shared_ptr<VirtualKeyboard> secondKeyboard() const;

    // The most recent requests the main keyboard received, in order (see VirtualKeyboard::received).
    std::vector<ReceivedReport> received() const;
    void clearReceived();

    // Handles opened and not closed yet.
    int openHandleCount() const;

private:
    std::shared_ptr<VirtualHidHost> host_;
};

} // namespace ruzedor::vk
