#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <QString>

namespace ruzedor::model {

// The behavior kinds a binding can have. The enumerator value is the wire and file id,
// which is also the kind's position in the list.
enum class BehaviorType : std::uint8_t {
    undefined = 0,
    backlight,
    bluetooth,
    capsWord,
    extPower,
    graveEscape,
    keyPress,
    keyRepeat,
    keyToggle,
    layerTap,
    macro,
    modTap,
    momentaryLayer,
    mouseKeyPress,
    none,
    outputs,
    sysReset,
    bootloaderReset,
    rgbUnderglow,
    stickyKey,
    stickyLayer,
    toLayer,
    toggleLayer,
    transparent,
    macroTap,
    macroPress,
    macroRelease,
    macroTapTime,
    macroWaitTime,
    macroPauseForRelease,
};

inline constexpr int behaviorTypeCount = 30;

constexpr int behaviorTypeId(BehaviorType type) {
    return static_cast<int>(type);
}

// All kinds in id order.
const std::array<BehaviorType, behaviorTypeCount>& allBehaviorTypes();

// The kind with this id; none for ids outside 0..29.
std::optional<BehaviorType> behaviorTypeFromId(std::int64_t id);

// The enumerator's own name, e.g. "keyPress".
QString behaviorTypeName(BehaviorType type);

// "BehaviorType.keyPress"
QString behaviorTypePrintedName(BehaviorType type);

// The name shown in the kind picker, e.g. "KeyPress".
QString displayName(BehaviorType type);

// Kinds allowed on a key of a layer (ids 0-23).
bool isLayerPositionKind(BehaviorType type);

// Kinds allowed as a step of a macro (undefined, keyPress and the macro-only kinds).
bool isMacroBindingKind(BehaviorType type);

} // namespace ruzedor::model
