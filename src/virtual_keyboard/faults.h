#pragma once

#include "virtual_keyboard/command_set.h"

#include <chrono>
#include <optional>

namespace ruzedor::vk {

// The response byte a wrong-echo fault spoils: byte 0 (command id), 1 (index or info kind),
// 2 (offset) or 3 (count).
enum class EchoField { commandId, index, offset, count };

struct WrongEcho {
    CommandSelector command;
    EchoField field = EchoField::commandId;

    friend bool operator==(const WrongEcho&, const WrongEcho&) = default;
};

// Ways to make the virtual keyboard misbehave. The default value is a well-behaved keyboard.
struct Faults {
    // Storage takes this many busy status answers before a save or delete completes.
    static constexpr int storageBusyForever = -1;
    static constexpr int defaultStorageBusyAnswers = 2;

    // Time between a request and its answer becoming readable (USB timing).
    std::chrono::milliseconds responseDelay{0};
    // Busy status answers per store; storageBusyForever never finishes storing.
    int storageBusyAnswers = defaultStorageBusyAnswers;
    // Stores fail: the stored keymap stays as it was and the status reports saveError 1.
    bool saveError = false;
    // Every answer to this command carries a spoilt echo.
    std::optional<WrongEcho> wrongEcho;
    // Requests of this command are never answered.
    std::optional<CommandSelector> unansweredCommand;
    // After this many answers have been read the cable is pulled: reads and writes fail and the
    // keyboard leaves the enumeration. Counted from when the faults were set.
    std::optional<int> disconnectAfterAnswers;
    // The right unit is out of reach: version 4294967295, battery level 255.
    bool rightUnitAbsent = false;
    // Enumeration faults of the bus: a second identical keyboard after this one, a device of the
    // same vendor with another product id before it, or this keyboard not listed at all.
    bool secondKeyboard = false;
    bool otherProductDevice = false;
    bool noKeyboard = false;

    friend bool operator==(const Faults&, const Faults&) = default;
};

} // namespace ruzedor::vk
