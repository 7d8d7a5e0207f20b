/*
 * Models one key binding as a typed value: a std::variant with one struct per behavior kind,
 * wrapped in Behavior. Each struct holds just the parameters its kind takes and names its kind as
 * a constant. The kind is not stored separately; type() reads it off the variant's index, so the
 * order of the alternatives is part of the contract. Other code either asks as<T>() for one kind
 * or visits value() to handle them all. The structs accept out-of-range numbers; checking them is
 * left to parameterFault().
 */
#pragma once

#include "model/behavior/behavior_commands.h"
#include "model/behavior/behavior_type.h"
#include "model/keys/key_stroke.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <type_traits>
#include <variant>

namespace ruzedor::model {

// The typed behavior values. Kinds of the same shape share a template; each alias is named
// after its kind. A default-constructed value is the fresh value the kind picker gives.

template <BehaviorType Kind> struct PlainBehavior {
    // Static, so generic code can read the kind from the type alone, as the order check in
    // behavior.cpp does.
    static constexpr BehaviorType kind = Kind;
    friend bool operator==(const PlainBehavior&, const PlainBehavior&) = default;
};

// The kind is part of the type, so keyPress and keyToggle with the same key are different
// alternatives and compare unequal as Behaviors.
template <BehaviorType Kind> struct KeyBehavior {
    static constexpr BehaviorType kind = Kind;
    KeyStroke key;
    friend bool operator==(const KeyBehavior&, const KeyBehavior&) = default;
};

template <BehaviorType Kind> struct LayerBehavior {
    static constexpr BehaviorType kind = Kind;
    // Wide enough for any 32-bit stored parameter: 0xFFFFFFFF stays 4294967295 here, and
    // parameterFault() then reports it as noSuchLayer.
    std::int64_t layer = 0;
    friend bool operator==(const LayerBehavior&, const LayerBehavior&) = default;
};

template <BehaviorType Kind> struct MacroTimeBehavior {
    static constexpr BehaviorType kind = Kind;
    // The fresh value depends on the kind: 30 ms for macroTapTime, 15 ms for macroWaitTime.
    std::int64_t milliseconds = Kind == BehaviorType::macroTapTime ? 30 : 15;
    friend bool operator==(const MacroTimeBehavior&, const MacroTimeBehavior&) = default;
};

struct BluetoothBehavior {
    static constexpr BehaviorType kind = BehaviorType::bluetooth;
    BluetoothCommand command = BluetoothCommand::clear;
    std::int64_t profile = 0; // meaningful only for select and disconnect

    // A profile the command does not use is ignored, so clear with profile 0 equals clear with
    // profile 3. This matches toRaw(), which stores 0 for such a profile; a defaulted comparison
    // would tell apart bindings that are stored identically.
    friend bool operator==(const BluetoothBehavior& a, const BluetoothBehavior& b) {
        return a.command == b.command && (!takesProfile(a.command) || a.profile == b.profile);
    }
};

// The layer is stored as parameter 1 and the key as parameter 2, the reverse of what KeyBehavior
// might suggest, where the key is parameter 1.
struct LayerTapBehavior {
    static constexpr BehaviorType kind = BehaviorType::layerTap;
    std::int64_t layer = 0;
    KeyStroke key;
    friend bool operator==(const LayerTapBehavior&, const LayerTapBehavior&) = default;
};

// decode() fills this struct by position, so swapping the two members would silently swap hold and
// tap. Both have the same type and the compiler would not notice.
struct ModTapBehavior {
    static constexpr BehaviorType kind = BehaviorType::modTap;
    KeyStroke holdKey;
    KeyStroke tapKey;
    friend bool operator==(const ModTapBehavior&, const ModTapBehavior&) = default;
};

// Any index can be held here; parameterFault() accepts 0 to 7.
struct MacroBehavior {
    static constexpr BehaviorType kind = BehaviorType::macro;
    std::int64_t index = 0;
    friend bool operator==(const MacroBehavior&, const MacroBehavior&) = default;
};

// A stored id that names no button does not end up here: decoding gives UndefinedBehavior instead.
struct MouseKeyPressBehavior {
    static constexpr BehaviorType kind = BehaviorType::mouseKeyPress;
    MouseEmulationCommand button = MouseEmulationCommand::leftClick;
    friend bool operator==(const MouseKeyPressBehavior&, const MouseKeyPressBehavior&) = default;
};

struct OutputsBehavior {
    static constexpr BehaviorType kind = BehaviorType::outputs;
    OutputsCommand command = OutputsCommand::toggle;
    friend bool operator==(const OutputsBehavior&, const OutputsBehavior&) = default;
};

using UndefinedBehavior = PlainBehavior<BehaviorType::undefined>;
using BacklightBehavior = PlainBehavior<BehaviorType::backlight>;
using CapsWordBehavior = PlainBehavior<BehaviorType::capsWord>;
using ExtPowerBehavior = PlainBehavior<BehaviorType::extPower>;
using GraveEscapeBehavior = PlainBehavior<BehaviorType::graveEscape>;
using KeyPressBehavior = KeyBehavior<BehaviorType::keyPress>;
using KeyRepeatBehavior = PlainBehavior<BehaviorType::keyRepeat>;
using KeyToggleBehavior = KeyBehavior<BehaviorType::keyToggle>;
using MomentaryLayerBehavior = LayerBehavior<BehaviorType::momentaryLayer>;
using NoneBehavior = PlainBehavior<BehaviorType::none>;
using SysResetBehavior = PlainBehavior<BehaviorType::sysReset>;
using BootloaderResetBehavior = PlainBehavior<BehaviorType::bootloaderReset>;
using RgbUnderglowBehavior = PlainBehavior<BehaviorType::rgbUnderglow>;
using StickyKeyBehavior = KeyBehavior<BehaviorType::stickyKey>;
using StickyLayerBehavior = LayerBehavior<BehaviorType::stickyLayer>;
using ToLayerBehavior = LayerBehavior<BehaviorType::toLayer>;
using ToggleLayerBehavior = LayerBehavior<BehaviorType::toggleLayer>;
using TransparentBehavior = PlainBehavior<BehaviorType::transparent>;
using MacroTapBehavior = PlainBehavior<BehaviorType::macroTap>;
using MacroPressBehavior = PlainBehavior<BehaviorType::macroPress>;
using MacroReleaseBehavior = PlainBehavior<BehaviorType::macroRelease>;
using MacroTapTimeBehavior = MacroTimeBehavior<BehaviorType::macroTapTime>;
using MacroWaitTimeBehavior = MacroTimeBehavior<BehaviorType::macroWaitTime>;
using MacroPauseForReleaseBehavior = PlainBehavior<BehaviorType::macroPauseForRelease>;

// Alternatives in id order, so the alternative's index is the kind id.
using BehaviorVariant =
    std::variant<UndefinedBehavior, BacklightBehavior, BluetoothBehavior, CapsWordBehavior, ExtPowerBehavior,
                 GraveEscapeBehavior, KeyPressBehavior, KeyRepeatBehavior, KeyToggleBehavior,
                 LayerTapBehavior, MacroBehavior, ModTapBehavior, MomentaryLayerBehavior,
                 MouseKeyPressBehavior, NoneBehavior, OutputsBehavior, SysResetBehavior,
                 BootloaderResetBehavior, RgbUnderglowBehavior, StickyKeyBehavior, StickyLayerBehavior,
                 ToLayerBehavior, ToggleLayerBehavior, TransparentBehavior, MacroTapBehavior,
                 MacroPressBehavior, MacroReleaseBehavior, MacroTapTimeBehavior, MacroWaitTimeBehavior,
                 MacroPauseForReleaseBehavior>;

// Catches a kind that was added to the count but not to the variant, or the reverse. The order is
// checked separately in behavior.cpp.
static_assert(std::variant_size_v<BehaviorVariant> == behaviorTypeCount);

namespace detail {
// Left undefined on purpose of the specialisation below: only a std::variant as second argument
// yields a value.
template <typename T, typename Variant> struct IsAlternative;
template <typename T, typename... Ts>
struct IsAlternative<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};
} // namespace detail

// References and const are stripped first, so lvalues and const objects of a kind struct qualify
// too. Behavior itself is not an alternative, which keeps the converting constructor below from
// competing with copy and move.
template <typename T>
concept BehaviorAlternative = detail::IsAlternative<std::remove_cvref_t<T>, BehaviorVariant>::value;

// An immutable behavior value: one of the kind structs above. Default: undefined.
class Behavior {
public:
    // A default-constructed variant holds its first alternative, so UndefinedBehavior has to stay
    // first in the list.
    Behavior() = default;
    template <BehaviorAlternative T>
    Behavior(T&& value) // NOLINT(google-explicit-constructor): every kind struct is a Behavior
        : value_(std::forward<T>(value)) {}

    // The cast is valid because alternative i has kind id i.
    BehaviorType type() const { return static_cast<BehaviorType>(value_.index()); }
    const BehaviorVariant& value() const { return value_; }

    // Null when another kind is held. The pointer leads into this object, so it must not outlive
    // it or be kept across an assignment to it.
    template <BehaviorAlternative T> const T* as() const { return std::get_if<T>(&value_); }

    // The short label, which doubles as the printed form in log lines.
    QString toString() const;

    // Different kinds are unequal; for the same kind the struct's own operator== decides,
    // including the special rule for Bluetooth profiles.
    friend bool operator==(const Behavior&, const Behavior&) = default;

private:
    BehaviorVariant value_;
};

// The value the kind picker gives for a newly chosen kind.
Behavior defaultBehaviorFor(BehaviorType kind);

// The key of keyPress, keyToggle, stickyKey and layerTap, the hold key of modTap; none otherwise.
std::optional<KeyStroke> firstKey(const Behavior& behavior);

// The tap key of modTap; none otherwise.
std::optional<KeyStroke> secondKey(const Behavior& behavior);

} // namespace ruzedor::model
