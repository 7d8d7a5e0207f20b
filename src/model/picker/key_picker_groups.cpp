/*
 * Builds the key picker's ready-made behaviors for its three categories, one builder function per
 * category on top of small helpers that turn key values or a running number into behaviors. The
 * support predicate decides on the mouse buttons and on the groups of the keyboard category;
 * everything else is listed unconditionally. The overload taking features only derives a predicate
 * and forwards it. The map is built anew on each call, and findKeyGroup searches a finished one.
 */
#include "model/picker/key_picker_groups.h"

#include "model/behavior/behavior_codec.h"
#include "model/picker/key_picker_groups_data.h"

namespace ruzedor::model {

namespace {

// These counts are fixed here rather than taken from the keyboard's features, so the picker offers
// layers 0 to 7 whatever the predicate says.
constexpr std::int64_t pickerLayers = 8;
constexpr std::int64_t pickerMacros = 8;
constexpr std::int64_t pickerProfiles = 5;

bool supports(const BehaviorSupportPredicate& isSupported, BehaviorType kind) {
    return isSupported(behaviorTypeId(kind));
}

Behavior keyPressOf(std::uint32_t keyValue) {
    return KeyPressBehavior{decodeKeyParameter(keyValue)};
}

std::vector<Behavior> keyPresses(std::initializer_list<std::uint32_t> keyValues) {
    std::vector<Behavior> behaviors;
    for (std::uint32_t value : keyValues) {
        behaviors.push_back(keyPressOf(value));
    }
    return behaviors;
}

// Calls make with 0 up to count - 1, so a count of 5 gives the numbers 0 to 4 and a count of 0
// gives an empty list.
template <typename Make> std::vector<Behavior> numbered(std::int64_t count, Make make) {
    std::vector<Behavior> behaviors;
    for (std::int64_t n = 0; n < count; ++n) {
        behaviors.push_back(make(n));
    }
    return behaviors;
}

std::vector<KeyGroup> isoGroups() {
    std::vector<Behavior> behaviors;
    for (std::uint32_t value : key_picker_data::isoKeyValues()) {
        // A 0 becomes an undefined behavior instead of being skipped, because an entry's index is
        // its position: row 1, column 3 is index 25, and dropping an entry would shift every later
        // key.
        behaviors.push_back(value == 0 ? Behavior(UndefinedBehavior{}) : keyPressOf(value));
    }
    return {{QStringLiteral("ISO/JIS"), behaviors}};
}

std::vector<Behavior> advancedBehaviors(const BehaviorSupportPredicate& isSupported) {
    // These seven are added without asking the predicate; only the mouse buttons below depend on
    // it.
    std::vector<Behavior> behaviors{NoneBehavior{},     TransparentBehavior{}, GraveEscapeBehavior{},
                                    CapsWordBehavior{}, KeyRepeatBehavior{},   KeyToggleBehavior{},
                                    ModTapBehavior{}};
    if (supports(isSupported, BehaviorType::mouseKeyPress)) {
        for (MouseEmulationCommand button : allMouseEmulationCommands()) {
            behaviors.push_back(MouseKeyPressBehavior{button});
        }
    }
    return behaviors;
}

std::vector<KeyGroup> quantumGroups(const BehaviorSupportPredicate& isSupported) {
    // The shared "Layer_" prefix is what lets nestKeyGroups put the four layer lists under one
    // node, so the spelling before the underscore must stay identical. The function keys are
    // consecutive usages: n from 0 to 11 gives 0x070068 to 0x070073. Two key values stand in both
    // "Language" and "Mac OS", so a behavior can occur in more than one group.
    return {
        {QStringLiteral("Advanced"), advancedBehaviors(isSupported)},
        {QStringLiteral("Layer_To Layer"), numbered(pickerLayers, [](auto n) { return ToLayerBehavior{n}; })},
        {QStringLiteral("Layer_Toggle Layer"),
         numbered(pickerLayers, [](auto n) { return ToggleLayerBehavior{n}; })},
        {QStringLiteral("Layer_Layer Tap"), numbered(pickerLayers,
                                                     [](auto n) {
                                                         // Only the layer varies; the empty braces leave the
                                                         // other member at its initial value.
                                                         return LayerTapBehavior{n, {}};
                                                     })},
        {QStringLiteral("Layer_Momentary Layer"),
         numbered(pickerLayers, [](auto n) { return MomentaryLayerBehavior{n}; })},
        {QStringLiteral("Media"), keyPresses({0x0C00E9, 0x0C00EA, 0x0C00E2, 0x0C00B0, 0x0C00CD, 0x0C00B1,
                                              0x0C00B5, 0x0C00B6, 0x0C00B3, 0x0C00B4})},
        {QStringLiteral("Language"), keyPresses({0x070090, 0x070091, 0x070092, 0x070093, 0x070094})},
        {QStringLiteral("Display"), keyPresses({0x0C006F, 0x0C0070})},
        {QStringLiteral("Mac OS"), keyPresses({0x0C0221, 0x0C029F, 0x0C02A2, 0x0C029D, 0x070091, 0x070090})},
        {QStringLiteral("Ext Function"),
         numbered(12, [](auto n) { return keyPressOf(0x070068 + static_cast<std::uint32_t>(n)); })},
        {QStringLiteral("Macro"), numbered(pickerMacros, [](auto n) { return MacroBehavior{n}; })},
    };
}

std::vector<Behavior> bluetoothBehaviors() {
    std::vector<Behavior> behaviors{
        BluetoothBehavior{BluetoothCommand::clear, 0}, BluetoothBehavior{BluetoothCommand::clearAll, 0},
        BluetoothBehavior{BluetoothCommand::next, 0}, BluetoothBehavior{BluetoothCommand::prev, 0}};
    // All select entries come before all disconnect entries, each for profiles 0 to 4, which with
    // the four commands above makes 14 behaviors.
    for (BluetoothCommand command : {BluetoothCommand::select, BluetoothCommand::disconnect}) {
        for (std::int64_t profile = 0; profile < pickerProfiles; ++profile) {
            behaviors.push_back(BluetoothBehavior{command, profile});
        }
    }
    return behaviors;
}

std::vector<KeyGroup> keyboardGroups(const BehaviorSupportPredicate& isSupported) {
    std::vector<KeyGroup> groups;
    std::vector<Behavior> resets;
    for (BehaviorType kind : {BehaviorType::sysReset, BehaviorType::bootloaderReset}) {
        if (supports(isSupported, kind)) {
            resets.push_back(defaultBehaviorFor(kind));
        }
    }
    // With neither reset supported the group is left out entirely, so callers don't get an empty
    // "KEYBOARD" list.
    if (!resets.empty()) {
        groups.push_back({QStringLiteral("KEYBOARD"), resets});
    }
    if (supports(isSupported, BehaviorType::bluetooth)) {
        groups.push_back({QStringLiteral("BLUETOOTH"), bluetoothBehaviors()});
    }
    if (supports(isSupported, BehaviorType::outputs)) {
        std::vector<Behavior> outputs;
        for (OutputsCommand command : allOutputsCommands()) {
            outputs.push_back(OutputsBehavior{command});
        }
        groups.push_back({QStringLiteral("OUTPUTS"), outputs});
    }
    return groups;
}

} // namespace

// All three categories are present in the result even when the keyboard one has no groups.
CategorizedKeyMap categorizedKeyMapAll(const BehaviorSupportPredicate& isBehaviorSupported) {
    return {
        {KeyGroupCategory::iso, isoGroups()},
        {KeyGroupCategory::quantum, quantumGroups(isBehaviorSupported)},
        {KeyGroupCategory::keyboard, keyboardGroups(isBehaviorSupported)},
    };
}

CategorizedKeyMap categorizedKeyMapAll(const KeyboardFeatures& features) {
    return categorizedKeyMapAll(supportPredicateOf(features));
}

// The name must match exactly, including case and any "Layer_" prefix. The returned pointer refers
// into the map, so it must not outlive the map or a change to that category's groups.
const KeyGroup* findKeyGroup(const CategorizedKeyMap& map, KeyGroupCategory category, const QString& name) {
    const auto groups = map.find(category);
    if (groups == map.end()) {
        return nullptr;
    }
    for (const KeyGroup& group : groups->second) {
        if (group.name == name) {
            return &group;
        }
    }
    return nullptr;
}

} // namespace ruzedor::model
