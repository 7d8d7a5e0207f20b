/*
 * Maps behavior kinds to their ids, names and allowed places. The id serves as an index into the
 * name table and as the value compared in the place checks, so the order of the enumerators, the
 * names and the count must change together.
 */
#include "model/behavior/behavior_type.h"

namespace ruzedor::model {

namespace {

// Names in id order; the display name is the same word with an upper-case first letter.
constexpr std::array<const char*, behaviorTypeCount> typeNames{
    "undefined",   "backlight",    "bluetooth",       "capsWord",      "extPower",
    "graveEscape", "keyPress",     "keyRepeat",       "keyToggle",     "layerTap",
    "macro",       "modTap",       "momentaryLayer",  "mouseKeyPress", "none",
    "outputs",     "sysReset",     "bootloaderReset", "rgbUnderglow",  "stickyKey",
    "stickyLayer", "toLayer",      "toggleLayer",     "transparent",   "macroTap",
    "macroPress",  "macroRelease", "macroTapTime",    "macroWaitTime", "macroPauseForRelease",
};

// Relies on the ids running from 0 to behaviorTypeCount - 1 without gaps, so each index is itself
// a valid kind.
constexpr std::array<BehaviorType, behaviorTypeCount> makeAllTypes() {
    std::array<BehaviorType, behaviorTypeCount> types{};
    for (int id = 0; id < behaviorTypeCount; ++id) {
        types[static_cast<std::size_t>(id)] = static_cast<BehaviorType>(id);
    }
    return types;
}

constexpr auto allTypes = makeAllTypes();

} // namespace

const std::array<BehaviorType, behaviorTypeCount>& allBehaviorTypes() {
    return allTypes;
}

// The range is checked on the full 64-bit value before the cast. Cast first, an id of 256 would
// wrap to 0 and pass as undefined.
std::optional<BehaviorType> behaviorTypeFromId(std::int64_t id) {
    if (id < 0 || id >= behaviorTypeCount) {
        return std::nullopt;
    }
    return static_cast<BehaviorType>(id);
}

QString behaviorTypeName(BehaviorType type) {
    return QString::fromLatin1(typeNames[static_cast<std::size_t>(behaviorTypeId(type))]);
}

QString behaviorTypePrintedName(BehaviorType type) {
    return QStringLiteral("BehaviorType.") + behaviorTypeName(type);
}

// Writing to the first character needs a non-empty name, which each table entry provides.
QString displayName(BehaviorType type) {
    QString name = behaviorTypeName(type);
    name[0] = name[0].toUpper();
    return name;
}

// Compares ids, so a kind added after transparent is refused on layers.
bool isLayerPositionKind(BehaviorType type) {
    return behaviorTypeId(type) <= behaviorTypeId(BehaviorType::transparent);
}

bool isMacroBindingKind(BehaviorType type) {
    return type == BehaviorType::undefined || type == BehaviorType::keyPress ||
           behaviorTypeId(type) >= behaviorTypeId(BehaviorType::macroTap);
}

} // namespace ruzedor::model
