/*
 * Reads and changes single parameters of a behavior without altering the one passed in. The edits
 * mostly visit the variant, take the matching alternative by value, change one field and return
 * that copy as a new behavior, while a catch-all branch hands back the original. The key edits
 * share changeKey, which decides which key a slot means. The readers for numbers and times cover
 * the same kinds as their editing counterparts, so a kind added to one side belongs in the other
 * too.
 */
#include "model/behavior/behavior_edits.h"

#include "model/behavior/behavior_overloaded.h"

#include <cmath>

namespace ruzedor::model {
namespace {

// Applies `change` to the addressed key when the behavior has it.
template <typename Change> Behavior changeKey(const Behavior& behavior, KeySlot slot, Change change) {
    // The alternatives are taken by value, so change works on a copy. Single-key kinds and
    // layer-tap answer only to the first slot; with the second they come back with the same key.
    return std::visit(Overloaded{
                          [&]<BehaviorType K>(KeyBehavior<K> b) -> Behavior {
                              if (slot == KeySlot::first) {
                                  change(b.key);
                              }
                              return b;
                          },
                          [&](LayerTapBehavior b) -> Behavior {
                              if (slot == KeySlot::first) {
                                  change(b.key);
                              }
                              return b;
                          },
                          [&](ModTapBehavior b) -> Behavior {
                              // Mod-tap holds two keys, so either slot finds one: first is the
                              // hold key, second the tap key.
                              change(slot == KeySlot::first ? b.holdKey : b.tapKey);
                              return b;
                          },
                          [&](const auto&) { return behavior; },
                      },
                      behavior.value());
}

} // namespace

// Choosing the current kind again keeps its parameters; defaults are used only when the kind
// really changes.
Behavior chooseKind(const Behavior& current, BehaviorType kind) {
    return current.type() == kind ? current : defaultBehaviorFor(kind);
}

std::optional<KeyStroke> keyIn(const Behavior& behavior, KeySlot slot) {
    return slot == KeySlot::first ? firstKey(behavior) : secondKey(behavior);
}

Behavior withKeyCode(const Behavior& behavior, KeySlot slot, std::uint32_t code) {
    return changeKey(behavior, slot, [code](KeyStroke& key) { key.key = code; });
}

Behavior withModifier(const Behavior& behavior, KeySlot slot, std::uint8_t bits, bool set) {
    return changeKey(behavior, slot, [bits, set](KeyStroke& key) {
        // The bit operators work on int, so the result is cast back to 8 bits. With mods 0x03,
        // clearing 0x02 leaves 0x01, and setting 0x04 gives 0x07. Bits outside the mask are kept.
        key.mods = static_cast<std::uint8_t>(set ? key.mods | bits : key.mods & ~bits);
    });
}

// An empty result means the behavior has no number to edit, which differs from layer, index or
// profile 0.
std::optional<std::int64_t> numberOf(const Behavior& behavior) {
    return std::visit(
        Overloaded{
            []<BehaviorType K>(const LayerBehavior<K>& b) -> std::optional<std::int64_t> { return b.layer; },
            [](const LayerTapBehavior& b) -> std::optional<std::int64_t> { return b.layer; },
            [](const MacroBehavior& b) -> std::optional<std::int64_t> { return b.index; },
            [](const BluetoothBehavior& b) -> std::optional<std::int64_t> {
                // Every bluetooth behavior stores a profile, but it counts as a number only for
                // commands that use it. The explicit optional gives both arms of the conditional a
                // common type.
                return takesProfile(b.command) ? std::optional<std::int64_t>(b.profile) : std::nullopt;
            },
            [](const auto&) -> std::optional<std::int64_t> { return std::nullopt; },
        },
        behavior.value());
}

// The number is stored as given, so keeping it in range is up to the caller.
Behavior withNumber(const Behavior& behavior, std::int64_t number) {
    return std::visit(Overloaded{
                          [number]<BehaviorType K>(LayerBehavior<K> b) -> Behavior {
                              b.layer = number;
                              return b;
                          },
                          [number](LayerTapBehavior b) -> Behavior {
                              b.layer = number;
                              return b;
                          },
                          [number](MacroBehavior b) -> Behavior {
                              b.index = number;
                              return b;
                          },
                          [&](BluetoothBehavior b) -> Behavior {
                              // Same condition as in numberOf: where no number is reported, none
                              // can be set.
                              if (!takesProfile(b.command)) {
                                  return behavior;
                              }
                              b.profile = number;
                              return b;
                          },
                          [&](const auto&) { return behavior; },
                      },
                      behavior.value());
}

// Choosing the same command again keeps the profile: select with profile 3 stays as it is.
// Switching to disconnect starts again at profile 0. A behavior of another kind also becomes a new
// bluetooth behavior.
Behavior withBluetoothCommand(const Behavior& behavior, BluetoothCommand command) {
    const auto* current = behavior.as<BluetoothBehavior>();
    if (current != nullptr && current->command == command) {
        return behavior;
    }
    return BluetoothBehavior{command, 0};
}

// The pointer from as is used only as a kind test; the behavior is rebuilt from the new command.
Behavior withOutputsCommand(const Behavior& behavior, OutputsCommand command) {
    return behavior.as<OutputsBehavior>() != nullptr ? Behavior(OutputsBehavior{command}) : behavior;
}

Behavior withMouseButton(const Behavior& behavior, MouseEmulationCommand button) {
    return behavior.as<MouseKeyPressBehavior>() != nullptr ? Behavior(MouseKeyPressBehavior{button})
                                                           : behavior;
}

Behavior withMilliseconds(const Behavior& behavior, double milliseconds) {
    // Cuts toward zero, so 12.9 becomes 12 and -0.5 becomes 0. This runs before the kind is looked
    // at, so the value must be finite and fit into 64 bits whatever the behavior is.
    const auto whole = static_cast<std::int64_t>(std::trunc(milliseconds));
    return std::visit(Overloaded{
                          [whole]<BehaviorType K>(MacroTimeBehavior<K> b) -> Behavior {
                              b.milliseconds = whole;
                              return b;
                          },
                          [&](const auto&) { return behavior; },
                      },
                      behavior.value());
}

// A time of 0 is returned as 0; only an empty result means the kind has no time.
std::optional<std::int64_t> millisecondsOf(const Behavior& behavior) {
    return std::visit(Overloaded{
                          []<BehaviorType K>(const MacroTimeBehavior<K>& b) -> std::optional<std::int64_t> {
                              return b.milliseconds;
                          },
                          [](const auto&) -> std::optional<std::int64_t> { return std::nullopt; },
                      },
                      behavior.value());
}

} // namespace ruzedor::model
