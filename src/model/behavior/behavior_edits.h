#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/behavior_commands.h"

#include <cstdint>
#include <optional>

namespace ruzedor::model {

// The edits the key action dialog's controls make. Each returns a new behavior; an edit that does
// not apply to the behavior's kind returns it unchanged.

// Which key of a behavior an edit addresses: firstKey (the key, or mod-tap's hold key) or
// secondKey (mod-tap's tap key).
enum class KeySlot { first, second };

// The fresh value of `kind`, unless the behavior already has that kind (then it is kept as is).
Behavior chooseKind(const Behavior& current, BehaviorType kind);

std::optional<KeyStroke> keyIn(const Behavior& behavior, KeySlot slot);
// Replaces the usage of the addressed key; its modifiers stay.
Behavior withKeyCode(const Behavior& behavior, KeySlot slot, std::uint32_t code);
// Sets or clears modifier bits of the addressed key; its usage stays.
Behavior withModifier(const Behavior& behavior, KeySlot slot, std::uint8_t bits, bool set);

// The layer of the layer kinds (for layer-tap, its layer), the index of a macro, the profile of
// bluetooth select and disconnect; none for other behaviors.
std::optional<std::int64_t> numberOf(const Behavior& behavior);
// Replaces that number; a layer-tap keeps its key, a bluetooth command keeps its command.
Behavior withNumber(const Behavior& behavior, std::int64_t number);

// A bluetooth behavior of the command (profile 0); unchanged when the command is the same.
Behavior withBluetoothCommand(const Behavior& behavior, BluetoothCommand command);
Behavior withOutputsCommand(const Behavior& behavior, OutputsCommand command);
Behavior withMouseButton(const Behavior& behavior, MouseEmulationCommand button);
// The time of the macro tap and wait time kinds, cut to a whole number of milliseconds.
Behavior withMilliseconds(const Behavior& behavior, double milliseconds);
std::optional<std::int64_t> millisecondsOf(const Behavior& behavior);

} // namespace ruzedor::model
